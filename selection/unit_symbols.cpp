/*
 * Returns a unit's symbol in a language from one table indexed by UnitSymbol. Revolutions per
 * minute has its own spellings for three languages, checked before the table.
 */
#include "unit_symbols.h"

#include <array>

namespace velmarsund {
namespace {

// One row per unit; french is null where French writes the international symbol.
struct Spelling {
    const char* international;
    const char* russian;
    const char* french; // where French differs from the international symbol
};

// By UnitSymbol.
constexpr std::array<Spelling, static_cast<std::size_t>(UnitSymbol::Count)> kSpellings{{
    {"kg", "кг", nullptr},
    {"lb", "фунт", nullptr},
    {"m", "м", nullptr},
    {"mm", "мм", nullptr},
    {"ft", "фут", "pi"},
    {"in", "дюйм", "po"},
    {"mbar", "мбар", nullptr},
    {"atm", "атм", nullptr},
    {"m³/h", "м³/ч", nullptr},
    {"Pa", "Па", nullptr},
    {"kW", "кВт", nullptr},
    {"kWh", "кВт·ч", nullptr},
    {"g/kg", "г/кг", nullptr},
    {"kg/h", "кг/ч", nullptr},
    {"kJ/kg", "кДж/кг", nullptr},
    {"m/s", "м/с", nullptr},
    {"V", "В", nullptr},
    {"W", "Вт", nullptr},
    {"A", "А", nullptr},
    {"rpm", "об/мин", "tr/min"},
}};

} // namespace

QString UnitText(UnitSymbol unit, LanguageNumber language)
{
    // The enum value is the index, so the rows must stand in UnitSymbol's order.
    const Spelling& s = kSpellings[static_cast<std::size_t>(unit)];
    // These overrides come first, so for this unit German, Polish and Chinese never reach the
    // table. Russian then takes every row's Cyrillic spelling, French only its non-null ones, and
    // any other language the international symbol.
    if (unit == UnitSymbol::RevolutionsPerMinute) {
        if (language == Language::German) return QStringLiteral("U/min");
        if (language == Language::Polish) return QStringLiteral("obr/min");
        if (language == Language::Chinese) return QStringLiteral("r/min");
    }
    if (language == Language::Russian) return QString::fromUtf8(s.russian);
    if (language == Language::French && s.french) return QString::fromUtf8(s.french);
    return QString::fromUtf8(s.international);
}

} // namespace velmarsund
