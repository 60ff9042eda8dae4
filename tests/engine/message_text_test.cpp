// Texts repeated in messages: as written, but harmless on a terminal and in a line of text, and
// never at any length.

#include "message_text.h"

#include <gtest/gtest.h>

#include <string>

namespace velmarsund {
namespace {

TEST(MessageText, EscapesWhatWouldActAndCutsWhatIsLong) {
    // 50 characters of three bytes each make 150 bytes. The cut keeps 40 whole characters, so 120
    // bytes and never part of a character.
    const std::string chinese = [] {
        std::string s;
        for (int i = 0; i < 50; ++i) s += "\xE5\x85\x83"; // 元
        return s;
    }();
    struct Case {
        const char* what;
        std::string text;
        std::string shown;
    };
    const Case cases[] = {
        {"a number as written", "70.0000001", "70.0000001"},
        {"letters of any script", "Größe 风 Ж", "Größe 风 Ж"},
        {"an escape sequence that clears a terminal", "a\x1B[2Jb", "a\\x1B[2Jb"},
        {"a line break and a tab", "a\nb\tc", "a\\x0Ab\\x09c"},
        {"DEL and a C1 control", "a\x7F" "b\xC2\x9B", "a\\x7Fb\\x9B"},
        {"a right-to-left override", "EUR\xE2\x80\xAE/kWh", "EUR\\u{202E}/kWh"},
        {"an isolate", "\xE2\x81\xA7x", "\\u{2067}x"},
        {"bytes that are no UTF-8", "a\xFF\xC3", "a\\xFF\\xC3"},
        {"an overlong slash", "\xC0\xAF", "\\xC0\\xAF"},
        {"40 characters stay whole", std::string(40, 'x'), std::string(40, 'x')},
        {"41 are cut with their length", std::string(41, 'x'), std::string(40, 'x') + "\xE2\x80\xA6 (41 bytes)"},
        {"a cut between characters", chinese, chinese.substr(0, 120) + "\xE2\x80\xA6 (150 bytes)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ShownInMessage(c.text), c.shown);
    }
    // Ten megabytes cost a message of a few dozen bytes.
    EXPECT_LT(ShownInMessage(std::string(10'000'000, '\x1B')).size(), 200u);
}

TEST(MessageText, APathKeepsItsNameAtTheEnd) {
    const std::string folder(10'000'000, 'd');
    // The byte count is 1 + 10,000,000 + 12 = 10,000,013. The start of the folder and the escaped
    // file name survive, with the cut mark between them.
    const std::string shown = ShownPathInMessage("/" + folder + "/Bremen\x1B.epw");
    EXPECT_LT(shown.size(), 200u);
    EXPECT_EQ(shown.rfind("/ddd", 0), 0u) << shown;
    EXPECT_NE(shown.find("\xE2\x80\xA6"), std::string::npos) << shown;
    EXPECT_NE(shown.find("/Bremen\\x1B.epw (10000013 bytes)"), std::string::npos) << shown;
    // A short path comes back unchanged.
    EXPECT_EQ(ShownPathInMessage("weather/Bremen.epw"), "weather/Bremen.epw");
}

} // namespace
} // namespace velmarsund
