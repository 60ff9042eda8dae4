#pragma once
// Texts from files, requests or the user repeated in a message: shown as written, but never so
// that they could act on a terminal or turn the message around, and never at any length. Plain C++.

#include <cstddef>
#include <string>
#include <string_view>

namespace velmarsund {

// The most characters of a repeated text a message shows.
inline constexpr std::size_t kMessageTextChars = 40;

// `text` as a message repeats it: control characters (C0, DEL, C1), the characters that change
// the direction of text (U+061C, U+200E/F, U+202A..U+202E, U+2066..U+2069) and bytes that are no
// UTF-8 written as \xNN or \u{NNNN}; a text of more than `chars` characters cut on a character
// boundary with "…" and its whole length in bytes, e.g. "abc… (1000000 bytes)".
std::string ShownInMessage(std::string_view text, std::size_t chars = kMessageTextChars);

// A file's path as a message repeats it, escaped alike; a long path keeps its first characters and
// its last ones, where the file's name is: "/home/…/weather/Bremen.epw (10000000 bytes)".
std::string ShownPathInMessage(std::string_view path);

// True for a character that a printed or shown text must not hold: a control character or one
// that changes the direction of text (see above).
bool IsHiddenCharacter(char32_t c);

// Decodes one UTF-8 character at `at`: its code point and its length in bytes; length 0 for a byte
// that starts no valid character (a stray continuation, an overlong form, a surrogate, a cut tail).
struct Utf8Char {
    char32_t code = 0;
    std::size_t length = 0;
};
Utf8Char DecodeUtf8(std::string_view text, std::size_t at);

// The number of characters of valid UTF-8 text; invalid bytes count one each.
std::size_t Utf8Length(std::string_view text);

} // namespace velmarsund
