#pragma once
// Qt's own texts (the file chooser, the standard buttons, the names of keys such as "Strg+Z") in
// the program's language, from the translations the system installs with Qt.

#include "language.h"

#include <QString>

namespace velmarsund {

// The folder Qt's translations are read from; `folder` (empty: Qt's own translations folder)
// replaces it, for tests.
QString QtTranslationsFolder();
void SetQtTranslationsFolder(const QString& folder);

// Installs Qt's translation of `language` in place of the one installed before; English, or a
// language whose translation is missing, leaves Qt's own English. True when one was installed.
bool InstallQtTranslations(LanguageNumber language);

} // namespace velmarsund
