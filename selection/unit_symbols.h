#pragma once
// How each language writes the unit symbols on pages and in windows: the international symbols,
// Cyrillic ones in Russian (as Russian technical documents write them), the French abbreviations
// of inch and foot, and each language's own revolutions per minute. One table for every caller.

#include "language.h"

#include <QString>

namespace velmarsund {

enum class UnitSymbol {
    Kilogram,
    Pound,
    Metre,
    Millimetre,
    Foot,
    Inch,
    Millibar,
    Atmosphere,
    CubicMetrePerHour,
    Pascal,
    Kilowatt,
    KilowattHour,
    GramPerKilogram,
    KilogramPerHour,
    KilojoulePerKilogram,
    MetrePerSecond,
    Volt,
    Watt,
    Ampere,
    RevolutionsPerMinute,
    Count
};

// The symbol of a unit in a language; the international symbol in a language the table does not
// name.
QString UnitText(UnitSymbol unit, LanguageNumber language);

} // namespace velmarsund
