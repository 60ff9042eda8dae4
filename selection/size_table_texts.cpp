/*
 * Builds the texts of the preselection table: two heading rows, one row per size and the two
 * annual cells. Each figure is converted from SI into the chosen unit system and formatted to a
 * fixed number of decimals.
 */
#include "size_table_texts.h"

#include "convert_unit.h"
#include "number_format.h"
#include "text_table.h"

namespace velmarsund {

SizeTableRowTexts SizeTableHeading(int row, UnitSystem system)
{
    // Row 0 holds the quantity names and any other row the units.
    if (row == 0)
        return {LoadText(180), LoadText(54), LoadText(55), LoadText(83), QStringLiteral("v max"),
                QStringLiteral("dp max"), QStringLiteral("phi 1"), QStringLiteral("t 12"), QStringLiteral("psi 1")};
    const QString mm = QStringLiteral("mm");
    const QString percent = QStringLiteral("[%]");
    // The designation column has no unit, and the three dimensions stay in mm in both systems. The
    // temperature unit comes from the loaded texts and is bracketed like the others.
    return {QString(),
            mm,
            mm,
            mm,
            UnitChoice(system, QStringLiteral("[m/s]"), QStringLiteral("[fpm]")),
            UnitChoice(system, QStringLiteral("[Pa]"), QStringLiteral("[in. WG]")),
            percent,
            QLatin1Char('[') + UnitChoice(system, LoadText(411), LoadText(412)) + QLatin1Char(']'),
            percent};
}

SizeTableRowTexts SizeTableRow(const SizeEvaluationRow& row, UnitSystem system)
{
    SizeTableRowTexts t;
    t[0] = QString::fromStdString(row.designation);
    t[1] = QString::number(row.height);
    t[2] = QString::number(row.width);
    t[3] = QString::number(row.diameter);
    // An unsuitable size still shows its designation and dimensions, with kNotSuitable in columns
    // 4 to 8.
    if (!row.suitable) {
        for (int c = 4; c < kSizeTableColumns; ++c) t[static_cast<std::size_t>(c)] = kNotSuitable;
        return t;
    }
    using namespace Unit;
    // Decimals follow the unit: velocity has 2 in m/s and 0 in fpm, and pressure drop has 0 in Pa
    // and 3 in in. WG. For example, 150 Pa prints as 0.602 in IP.
    t[4] = FormatFixed(ConvertUnit(Quantity::AirVelocity, MetrePerSecond, UnitChoice(system, MetrePerSecond, FeetPerMinute),
                                   row.vMax),
                       UnitChoice(system, 2, 0));
    t[5] = FormatFixed(ConvertUnit(Quantity::PressureDrop, Pascal, UnitChoice(system, Pascal, InchWaterGauge), row.dpMax),
                       UnitChoice(system, 0, 3));
    t[6] = FormatFixed(row.phi1, 1);
    t[7] = FormatFixed(ConvertUnit(Quantity::Temperature, Celsius, UnitChoice(system, Celsius, Fahrenheit), row.t12), 1);
    t[8] = FormatFixed(row.psi1, 1);
    return t;
}

SizeTableAnnualTexts SizeTableAnnualHeading(int row, UnitSystem system)
{
    if (row == 0) return {LoadText(760), LoadText(761)};
    // Both annual columns share one unit text, chosen from the loaded texts by the unit system.
    const QString perYear = QLatin1Char('[') + LoadText(UnitChoice(system, 764, 858)) + QLatin1Char(']');
    return {perYear, perYear};
}

SizeTableAnnualTexts SizeTableAnnualCells(const std::optional<AnnualFigures>& year, UnitSystem system)
{
    if (!year) return {kNotSuitable, kNotSuitable};
    // Converts from kWh to the system's energy unit and formats with no decimals through
    // FormatNumber.
    const auto shown = [system](double kwh) {
        return FormatNumber(ConvertUnit(Quantity::Energy, Unit::KilowattHour,
                                        UnitChoice(system, Unit::KilowattHour, Unit::KiloBtu), kwh),
                            0);
    };
    return {shown(year->heatingTotal), shown(year->fanEnergy)};
}

} // namespace velmarsund
