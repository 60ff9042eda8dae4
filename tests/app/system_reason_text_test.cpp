// The system's reason for a file that cannot be read or written, in the user's language: "nicht
// lesbar: es ist ein Ordner", not "nicht lesbar: Is a directory".

#include "file_access.h"
#include "system_reason_text.h"
#include "text_table.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace velmarsund {
namespace {

TEST(SystemReasonText, TheCommonReasonsSpeakEveryLanguage) {
    const std::string reasons[] = {std::string(kNotRegularReason), SystemReason(EISDIR), SystemReason(ENOENT),
                                   SystemReason(EACCES),           SystemReason(EROFS),  SystemReason(ENOSPC),
                                   SystemReason(ELOOP),            SystemReason(EIO)};
    for (const std::string& reason : reasons) {
        SCOPED_TRACE(reason);
        for (LanguageNumber language : {Language::German, Language::French, Language::Polish, Language::Russian,
                                        Language::Chinese})
            EXPECT_NE(SystemReasonText(reason, language), SystemReasonText(reason, Language::English)) << language;
    }
    EXPECT_EQ(SystemReasonText(SystemReason(EISDIR), Language::German), QStringLiteral("es ist ein Ordner"));
    // A reason without words of its own stays as the system gives it.
    EXPECT_EQ(SystemReasonText(SystemReason(ENXIO), Language::German), QString::fromStdString(SystemReason(ENXIO)));
}

} // namespace
} // namespace velmarsund
