#pragma once
// The system's reason why a file could not be read or written, in the program's languages: the
// reasons a file most often fails for have words of their own; any other stays as the system
// gives it.

#include "language.h"

#include <QString>

#include <string>

namespace velmarsund {

// `reason` as SystemReason or the file readers give it ("Is a directory", "not a regular file").
QString SystemReasonText(const std::string& reason, LanguageNumber language);
QString SystemReasonText(const std::string& reason);

} // namespace velmarsund
