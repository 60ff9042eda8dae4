/*
 * Checks the fixed set of offered languages and their table, how a language is found from the
 * system locale, and how ReadLanguage chooses the stored language, else the system's, else
 * English. SystemLocale swaps a named locale into the program's system locale source for one scope
 * and resets the source when it is destroyed, so each case sees only its own locale.
 */
#include "language.h"
#include "language_choice.h"
#include "test_files.h"

#include <gtest/gtest.h>

namespace velmarsund {
namespace {

using namespace velmarsund::testing;

class SystemLocale {
public:
    explicit SystemLocale(const char* name)
    {
        const QLocale locale(QString::fromLatin1(name));
        // The locale is captured by value, so the source stays valid after the constructor
        // returns.
        SetSystemLocaleSource([locale] { return locale; });
    }
    ~SystemLocale() { SetSystemLocaleSource({}); }
};

TEST(Languages, OfferedSetAndTable)
{
    // The mask is compared as a whole. Then every number from -1 to 11, and one far outside, must
    // be allowed exactly when it is among the six offered.
    EXPECT_EQ(AllowedLanguages, 0x38Eu);
    for (LanguageNumber n = -1; n < 12; ++n) {
        const bool offered = n == 1 || n == 2 || n == 3 || n == 7 || n == 8 || n == 9;
        EXPECT_EQ(IsAllowedLanguage(n), offered) << n;
    }
    EXPECT_FALSE(IsAllowedLanguage(1000));
    ASSERT_EQ(OfferedLanguages().size(), 6u);
    for (const LanguageInfo& language : OfferedLanguages()) EXPECT_TRUE(IsAllowedLanguage(language.number));
    // Each in its own name and script.
    const std::pair<LanguageNumber, const char*> captions[] = {
        {Language::German, "Deutsch"}, {Language::English, "English"}, {Language::French, "Français"},
        {Language::Polish, "Polski"},  {Language::Chinese, "中文"},     {Language::Russian, "Русский"},
        {Language::Spanish, "Español"}};
    // Spanish has a caption though it is not offered, so the caption table reaches beyond the
    // menu's languages.
    for (const auto& [language, caption] : captions)
        EXPECT_EQ(LanguageCaption(language), QString::fromUtf8(caption)) << caption;
    EXPECT_EQ(LanguageEnglishName(Language::Chinese), QStringLiteral("Chinese"));
    EXPECT_EQ(FindLanguage(Language::Russian)->codePage, 1251);
    EXPECT_EQ(FindLanguage(Language::Chinese)->textBlock, 18000);
}

TEST(DetectLanguage, FromTheSystemLocale)
{
    // Regional variants map to their language. Swedish, Spanish, Czech, Japanese and the C locale,
    // whose languages are not offered, give English.
    const std::pair<const char*, LanguageNumber> cases[] = {
        {"de_DE", Language::German},   {"de_AT", Language::German},   {"fr_CA", Language::French},
        {"pl_PL", Language::Polish},   {"zh_CN", Language::Chinese},  {"zh_TW", Language::Chinese},
        {"ru_RU", Language::Russian},  {"en_US", Language::English},  {"sv_SE", Language::English},
        {"es_ES", Language::English},  {"cs_CZ", Language::English},  {"ja_JP", Language::English},
        {"C", Language::English},
    };
    for (const auto& [locale, expected] : cases) {
        SystemLocale system(locale);
        EXPECT_EQ(DetectLanguage(), expected) << locale;
    }
    EXPECT_EQ(LanguageForPrimaryId(0x0407), Language::German); // a full identifier: its low byte counts
    EXPECT_EQ(PrimaryLanguageId(QLocale::Swedish), 29);
}

TEST(ReadLanguage, StoredOfferedLanguageElseSystemElseEnglish)
{
    struct Case {
        const char* file; // nullptr: no settings file
        const char* locale;
        LanguageNumber expected;
    };
    // A stored number wins only if it is offered. Spanish (4), 0, text and an overflowing number
    // all fall through to the system locale, which in turn gives English when its language is not
    // offered. The [Global] and language entry show that section and key match regardless of case.
    // A Language key in another section and a binary file both count as missing.
    const Case cases[] = {
        {nullptr, "en_US", Language::English},
        {nullptr, "ru_RU", Language::Russian},
        {"[GLOBAL]\nLanguage=4\n", "de_DE", Language::German}, // Spanish is not offered
        {"[GLOBAL]\nLanguage=4\n", "sv_SE", Language::English},
        {"[Global]\nlanguage=7\n", "de_DE", Language::Polish},
        {"[GLOBAL]\nLanguage=8\n", "en_US", Language::Chinese},
        {"[GLOBAL]\nLanguage=0\n", "fr_FR", Language::French},
        {"[GLOBAL]\nLanguage=abc\n", "pl_PL", Language::Polish},
        {"[GLOBAL]\nLanguage=99999999999\n", "en_GB", Language::English},
        {"[ROTOR]\nLanguage=1\n", "en_US", Language::English}, // another section
        {"\x01\x02\xff\xfe\x00[GLOBAL\n=\n", "zh_CN", Language::Chinese},
    };
    for (const Case& c : cases) {
        // The file is removed first, so a case without a file does not read the one the case
        // before it wrote.
        RemoveSettings();
        if (c.file) WriteBytes(SettingsPath(), QByteArray(c.file));
        SystemLocale system(c.locale);
        EXPECT_EQ(ReadLanguage(kSettingsFileName, kGlobalSection, kLanguageKey), c.expected)
            << (c.file ? c.file : "(no file)") << " on " << c.locale;
    }
}

} // namespace
} // namespace velmarsund
