#pragma once
// The print font of the pages: a face with the metrics of Arial for Latin and Cyrillic text, for
// Chinese a face whose characters map one to one to their code points, so that the text of a PDF
// stays searchable (in bold too, emboldened), and behind them a face for the signs the others
// lack. Every face is one the package depends on.

#include "language.h"

#include <QFont>

namespace velmarsund {

QFont PageFont(LanguageNumber language);

} // namespace velmarsund
