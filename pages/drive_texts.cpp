/*
 * Builds the weight, motor power and current texts from the wheel diameter and matrix type,
 * converting kilograms to pounds and watts to horsepower only for the IP system; the current stays
 * in amperes with two decimals either way.
 */
#include "drive_texts.h"

#include "convert_unit.h"
#include "number_format.h"
#include "rotor_data.h"
#include "unit_symbols.h"

namespace velmarsund {

DriveTexts DriveTextsOf(int weightKg, int diameter, int matrixType, UnitSystem units,
                        const NumberSeparators& separators, LanguageNumber language)
{
    const bool ip = units == UnitSystem::IP;
    const auto fixed = [&separators](double value, int digits) { return FormatFixed(value, digits, 10, separators); };
    const double watts = MotorPower(diameter, matrixType);
    DriveTexts t;
    // The weight is printed without decimals in both systems; the pound conversion starts from the
    // whole kilograms passed in.
    t.weight = fixed(ip ? ConvertUnit(Quantity::Mass, Unit::Kilogram, Unit::Pound, weightKg) : weightKg, 0);
    t.weightUnit = UnitText(ip ? UnitSymbol::Pound : UnitSymbol::Kilogram, language);
    t.power =
        ip ? fixed(ConvertUnit(Quantity::Power, Unit::Watt, Unit::Horsepower, watts), 2) : fixed(watts, 0);
    t.powerUnit = ip ? QStringLiteral("HP") : UnitText(UnitSymbol::Watt, language);
    t.current = fixed(MotorCurrent(diameter, matrixType), 2);
    return t;
}

} // namespace velmarsund
