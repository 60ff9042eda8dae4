/*
 * Escapes and shortens texts that a message quotes. DecodeUtf8 reads one character and returns
 * length 0 for any invalid form. Utf8Length and ShownInMessage walk a text with it and count an
 * invalid byte as one character. ShownInMessage writes invalid bytes and hidden characters as
 * escapes and stops after the given count. ShownPathInMessage joins a shortened head with a tail
 * counted back from the end.
 */
#include "message_text.h"

#include <algorithm>
#include <cstdio>

namespace velmarsund {

Utf8Char DecodeUtf8(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) return {lead, 1};
    std::size_t length = 0;
    char32_t code = 0, lowest = 0;
    // A two-byte form must reach at least 0x80: C0 80 builds code 0, which the check below rejects
    // as overlong.
    if ((lead & 0xE0) == 0xC0) length = 2, code = lead & 0x1F, lowest = 0x80;
    else if ((lead & 0xF0) == 0xE0) length = 3, code = lead & 0x0F, lowest = 0x800;
    else if ((lead & 0xF8) == 0xF0) length = 4, code = lead & 0x07, lowest = 0x10000;
    else return {};
    // A sequence cut off by the end of the text gives length 0, so callers step over its lead byte
    // alone.
    if (at + length > text.size()) return {};
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return {};
        code = (code << 6) | (byte(at + i) & 0x3F);
    }
    if (code < lowest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return {};
    return {code, length};
}

std::size_t Utf8Length(std::string_view text) {
    std::size_t chars = 0;
    for (std::size_t at = 0; at < text.size(); ++chars) {
        const Utf8Char c = DecodeUtf8(text, at);
        at += c.length ? c.length : 1;
    }
    return chars;
}

bool IsHiddenCharacter(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0x061C || c == 0x200E || c == 0x200F ||
           (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

std::string ShownInMessage(std::string_view text, std::size_t chars) {
    std::string shown;
    shown.reserve(std::min(text.size(), chars * 4) + 32);
    std::size_t at = 0, count = 0;
    char escape[16];
    // An escaped byte uses up one character of the budget, like a real character.
    for (; at < text.size() && count < chars; ++count) {
        const Utf8Char c = DecodeUtf8(text, at);
        if (!c.length) {
            std::snprintf(escape, sizeof escape, "\\x%02X", static_cast<unsigned char>(text[at]));
            shown += escape;
            ++at;
        } else if (IsHiddenCharacter(c.code)) {
            if (c.code < 0x100) std::snprintf(escape, sizeof escape, "\\x%02X", static_cast<unsigned>(c.code));
            else std::snprintf(escape, sizeof escape, "\\u{%04X}", static_cast<unsigned>(c.code));
            shown += escape;
            at += c.length;
        } else {
            shown.append(text.substr(at, c.length));
            at += c.length;
        }
    }
    // The suffix appears only when bytes are left unread, and it gives the size of the whole text,
    // not of the part cut off.
    if (at < text.size()) shown += "\xE2\x80\xA6 (" + std::to_string(text.size()) + " bytes)";
    return shown;
}

std::string ShownPathInMessage(std::string_view path) {
    constexpr std::size_t kHead = 20, kTail = 60;
    if (Utf8Length(path) <= kHead + kTail) return ShownInMessage(path, kHead + kTail);
    // The tail starts on a character boundary kTail characters before the end.
    std::size_t start = path.size(), chars = 0;
    // Counts only bytes that are not continuation bytes (10xxxxxx), so start stops on a lead byte.
    while (start > 0 && chars < kTail) {
        --start;
        if ((static_cast<unsigned char>(path[start]) & 0xC0) != 0x80) ++chars;
    }
    std::string head = ShownInMessage(path, kHead);
    // The path has more than kHead characters here, so the head always ends with its own " (N
    // bytes)" suffix; rfind finds that last one and it is dropped.
    head.erase(head.rfind(" ("));
    return head + ShownInMessage(path.substr(start), kTail) + " (" + std::to_string(path.size()) + " bytes)";
}

} // namespace velmarsund
