/*
 * Holds one table of the interface languages and answers lookups on it by language number: the
 * whole table, its offered prefix, one entry, and an entry's caption or English name as a QString.
 */
#include "language.h"

namespace velmarsund {
namespace {

constexpr LanguageInfo kLanguages[] = {
    // Each language in its own name and script, as desktop programs list them.
    {Language::German, "Deutsch", 11000, 162, 1254, "de", "German"},
    {Language::English, "English", 12000, 162, 1254, "en", "English"},
    {Language::French, "Fran\xC3\xA7" "ais", 13000, 162, 1254, "fr", "French"},
    {Language::Polish, "Polski", 17000, 238, 1250, "pl", "Polish"},
    {Language::Chinese, "\xE4\xB8\xAD\xE6\x96\x87", 18000, 134, 936, "zh", "Chinese"},
    {Language::Russian, "\xD0\xA0\xD1\x83\xD1\x81\xD1\x81\xD0\xBA\xD0\xB8\xD0\xB9", 19000, 204, 1251, "ru", "Russian"},
    {Language::Spanish, "Espa\xC3\xB1ol", 14000, 162, 1254, "", "Spanish"},
    {Language::Czech, "\xC4\x8C" "e\xC5\xA1tina", 16000, 238, 1250, "", "Czech"},
};
// The offered languages are the first six rows, the ones with a file code, so offered rows must
// stay ahead of the others.
constexpr std::size_t kOfferedCount = 6;

} // namespace

bool IsAllowedLanguage(LanguageNumber language)
{
    // Example: 7 shifts 0x38E (910) down to 7, which is odd, so it is allowed; 4 gives 56, which
    // is even, so it is not. The range test keeps the shift within an unsigned.
    return language >= 0 && language < 32 && ((AllowedLanguages >> language) & 1u) != 0;
}

std::span<const LanguageInfo> AllLanguages() { return kLanguages; }

std::span<const LanguageInfo> OfferedLanguages() { return std::span<const LanguageInfo>(kLanguages).first(kOfferedCount); }

const LanguageInfo* FindLanguage(LanguageNumber language)
{
    for (const LanguageInfo& info : kLanguages)
        if (info.number == language) return &info;
    return nullptr;
}

QString LanguageCaption(LanguageNumber language)
{
    const LanguageInfo* info = FindLanguage(language);
    return info ? QString::fromUtf8(info->caption) : QString();
}

QString LanguageEnglishName(LanguageNumber language)
{
    const LanguageInfo* info = FindLanguage(language);
    return info ? QString::fromLatin1(info->englishName) : QString();
}

} // namespace velmarsund
