/*
 * Translates a system reason string into the program's wording. The not-regular-file reason and
 * twelve error numbers map to text-table entries, with EACCES and EPERM sharing one. Any other
 * string is returned unchanged.
 */
#include "system_reason_text.h"

#include "file_access.h"
#include "text_table.h"

#include <cerrno>

namespace velmarsund {

QString SystemReasonText(const std::string& reason, LanguageNumber language) {
    constexpr TextId kNotRegular = 800;
    struct Known {
        int error;
        TextId id;
    };
    static constexpr Known kKnown[] = {
        {EISDIR, 801}, {ENOENT, 802}, {EACCES, 803}, {EPERM, 803},  {EROFS, 804},        {ENOSPC, 805},
        {ELOOP, 806},  {EFBIG, 807},  {EIO, 808},    {EDQUOT, 809}, {ENAMETOOLONG, 810}, {ENOTDIR, 811},
    };
    if (reason == kNotRegularReason) return LoadText(kNotRegular, language);
    // Each entry's reason string is rebuilt with SystemReason and compared whole, so the first
    // equal entry wins.
    for (const Known& k : kKnown)
        if (reason == SystemReason(k.error)) return LoadText(k.id, language);
    return QString::fromStdString(reason);
}

QString SystemReasonText(const std::string& reason) {
    return SystemReasonText(reason, CurrentLanguage());
}

} // namespace velmarsund
