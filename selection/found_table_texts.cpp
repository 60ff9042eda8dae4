/*
 * Turns rotor search candidates into table text: the ordered columns, each column's heading and
 * bracketed unit, each cell formatted in metric or imperial units, the label of a missed
 * requirement, and the marks of best values per column. FoundCell and BestMarks both read figures
 * through FoundValue, so a figure a candidate lacks shows as "--" and takes no part in the
 * comparison. The unit of the net saving depends on whether both prices are set in AnnualInputs.
 * FoundUnit and FoundCell make that choice the same way, so a heading's unit matches its cells.
 */
#include "found_table_texts.h"

#include "convert_unit.h"
#include "number_format.h"
#include "result_table_texts.h"
#include "text_table.h"

#include <array>

namespace velmarsund {
namespace {

constexpr TextId kDesignation = 1050;
constexpr TextId kHousing = 1030;
constexpr TextId kYears = 1051;
// Shown in any cell whose figure FoundValue does not supply.
const QString kNone = QStringLiteral("--");

// Maps a requirement field name to the text id of its label.
struct RequirementText {
    std::string_view field;
    TextId text;
};

// Searched linearly by RequirementLabel; the array size must equal the number of entries.
constexpr std::array<RequirementText, 12> kRequirementTexts{{
    {"Series", 1003},
    {"MatrixTypes", 1004},
    {"MaxHeight", 1005},
    {"MaxWidth", 1006},
    {"MinTempEff", 1007},
    {"MinHumEff", 1008},
    {"Erp2018", 1009},
    {"WorstClass", 1010},
    {"MaxPressureDrop", 1011},
    {"MaxFaceVelocity", 1012},
    {"NoFrost", 1013},
    {"MinCoolingRecovered", 1014},
}};

// An empty unit stays empty with no brackets; "mm" becomes "[mm]".
QString Bracketed(const QString& unit) { return unit.isEmpty() ? unit : QLatin1Char('[') + unit + QLatin1Char(']'); }

} // namespace

// Twelve base columns, or eighteen when the six annual ones are appended at the end.
std::vector<FoundColumn> FoundColumnsShown(bool withYear)
{
    using C = FoundColumn;
    std::vector<FoundColumn> columns{C::Designation,   C::Housing,       C::Wheel,        C::TempEff,
                                     C::HumEff,        C::EnergyClass,   C::TempEffBalanced, C::PressureDrop1,
                                     C::PressureDrop2, C::FaceVelocity,  C::Weight,       C::MotorPower};
    if (withYear)
        columns.insert(columns.end(), {C::Heating, C::Cooling, C::FanEnergy, C::DriveEnergy, C::NetSaving, C::Payback});
    return columns;
}

QString FoundHeading(FoundColumn column)
{
    switch (column) {
    case FoundColumn::Designation: return LoadText(kDesignation);
    case FoundColumn::Housing: return LoadText(kHousing);
    case FoundColumn::Wheel: return LoadText(1031);
    case FoundColumn::TempEff: return LoadText(1032);
    case FoundColumn::HumEff: return LoadText(1033);
    case FoundColumn::EnergyClass: return LoadText(1034);
    case FoundColumn::TempEffBalanced: return LoadText(1035);
    case FoundColumn::PressureDrop1: return LoadText(1036);
    case FoundColumn::PressureDrop2: return LoadText(1037);
    case FoundColumn::FaceVelocity: return LoadText(1038);
    case FoundColumn::Weight: return LoadText(1039);
    case FoundColumn::MotorPower: return LoadText(1040);
    case FoundColumn::Heating: return LoadText(1041);
    case FoundColumn::Cooling: return LoadText(1042);
    case FoundColumn::FanEnergy: return LoadText(1043);
    case FoundColumn::DriveEnergy: return LoadText(1052);
    case FoundColumn::NetSaving: return LoadText(1044);
    case FoundColumn::Payback: return LoadText(1045);
    }
    // Reached only for a value outside the enumerators handled above.
    return {};
}

// Designation and EnergyClass fall to the default and show no unit.
QString FoundUnit(FoundColumn column, UnitSystem system, const AnnualInputs& inputs)
{
    switch (column) {
    case FoundColumn::Housing:
    case FoundColumn::Wheel: return Bracketed(QStringLiteral("mm"));
    case FoundColumn::TempEff:
    case FoundColumn::HumEff:
    case FoundColumn::TempEffBalanced: return Bracketed(QStringLiteral("%"));
    case FoundColumn::PressureDrop1:
    case FoundColumn::PressureDrop2: return Bracketed(UnitChoice(system, QStringLiteral("Pa"), QStringLiteral("in. WG")));
    case FoundColumn::FaceVelocity: return Bracketed(UnitChoice(system, QStringLiteral("m/s"), QStringLiteral("fpm")));
    case FoundColumn::Weight: return Bracketed(UnitChoice(system, QStringLiteral("kg"), QStringLiteral("lb")));
    case FoundColumn::MotorPower: return Bracketed(QStringLiteral("W"));
    case FoundColumn::Heating:
    case FoundColumn::Cooling:
    case FoundColumn::FanEnergy:
    case FoundColumn::DriveEnergy: return Bracketed(UnitChoice(system, QStringLiteral("kWh"), QStringLiteral("kBtu")));
    case FoundColumn::NetSaving:
        // With both prices set, the saving is money: the currency from the annual inputs, or "/a"
        // when that currency is empty; otherwise it is energy.
        if (inputs.heatPrice && inputs.electricityPrice)
            return Bracketed(inputs.currency.empty() ? QStringLiteral("/a") : QString::fromStdString(inputs.currency));
        return Bracketed(UnitChoice(system, QStringLiteral("kWh"), QStringLiteral("kBtu")));
    case FoundColumn::Payback: return Bracketed(LoadText(kYears));
    default: return {};
    }
}

// Housing and the sizes are taken from the calculated selection when there is one, else from the
// search's own selection.
QString FoundCell(const FoundRotor& f, FoundColumn column, UnitSystem system, const AnnualInputs& inputs)
{
    using namespace Unit;
    const Selection& s = f.calculated ? f.calculated->selection : f.selection;
    // Designation and Housing never read FoundValue, so they never show "--".
    if (column == FoundColumn::Designation) return QString::fromStdString(f.designation);
    if (column == FoundColumn::Housing) return QString::number(s.height) + QStringLiteral(" × ") + QString::number(s.width);
    const std::optional<double> v = FoundValue(f, column, inputs);
    if (!v) return kNone;
    // Converts from kWh to kWh or kBtu according to the system, with no decimals.
    const auto energy = [&](double kWh) {
        return FormatNumber(ConvertUnit(Quantity::Energy, KilowattHour, UnitChoice(system, KilowattHour, KiloBtu), kWh), 0);
    };
    switch (column) {
    // Truncated toward zero by the int cast.
    case FoundColumn::Wheel: return QString::number(static_cast<int>(*v));
    case FoundColumn::TempEff:
    case FoundColumn::HumEff: return FormatFixed(*v, 1);
    case FoundColumn::TempEffBalanced:
        // A check mark is appended when Erp2018Ready accepts the balanced efficiency.
        return FormatFixed(*v, 1) + (Erp2018Ready(*v) ? QStringLiteral(" ✓") : QString());
    // Dereferences f.calculated, so FoundValue must give no figure for this column on a candidate
    // without a calculation.
    case FoundColumn::EnergyClass: return QString::fromStdString(f.calculated->winter.HClassText);
    case FoundColumn::PressureDrop1:
    case FoundColumn::PressureDrop2:
        // Zero decimals in pascal and three in inches of water gauge; face velocity uses two for
        // m/s and none for fpm.
        return FormatFixed(ConvertUnit(Quantity::PressureDrop, Pascal, UnitChoice(system, Pascal, InchWaterGauge), *v),
                           UnitChoice(system, 0, 3));
    case FoundColumn::FaceVelocity:
        return FormatFixed(ConvertUnit(Quantity::AirVelocity, MetrePerSecond, UnitChoice(system, MetrePerSecond, FeetPerMinute), *v),
                           UnitChoice(system, 2, 0));
    case FoundColumn::Weight:
        return FormatNumber(ConvertUnit(Quantity::Mass, Kilogram, UnitChoice(system, Kilogram, Pound), *v), 0);
    case FoundColumn::MotorPower: return FormatNumber(*v, 0);
    case FoundColumn::Heating:
    case FoundColumn::Cooling:
    case FoundColumn::FanEnergy:
    case FoundColumn::DriveEnergy: return energy(*v);
    case FoundColumn::NetSaving:
        // Money is shown as it stands with no decimals; energy is converted like the annual energy
        // columns.
        return inputs.heatPrice && inputs.electricityPrice ? FormatNumber(*v, 0) : energy(*v);
    case FoundColumn::Payback: return FormatFixed(*v, 1);
    default: return FormatGeneral(*v);
    }
}

// An unknown field is returned as its own name, decoded as UTF-8.
QString RequirementLabel(std::string_view field)
{
    for (const RequirementText& r : kRequirementTexts)
        if (r.field == field) return LoadText(r.text);
    return QString::fromUtf8(field.data(), static_cast<qsizetype>(field.size()));
}

// A refusal by the check takes precedence over a missed requirement; a candidate with neither gets
// an empty text.
QString WhyNotText(const FoundRotor& f)
{
    if (f.refused) return f.refusal;
    if (f.unmet) return RequirementLabel(*f.unmet);
    return {};
}

// The reserve avoids reallocation, since there is one row per candidate.
std::vector<QStringList> FoundRows(const std::vector<FoundRotor>& found, const std::vector<FoundColumn>& columns,
                                   UnitSystem system, const AnnualInputs& inputs)
{
    std::vector<QStringList> rows;
    rows.reserve(found.size());
    for (const FoundRotor& f : found) {
        QStringList row;
        for (FoundColumn c : columns) row << FoundCell(f, c, system, inputs);
        rows.push_back(row);
    }
    return rows;
}

// nullopt means no direction, so BestMarks marks nothing in such a column.
std::optional<bool> HigherIsBetter(FoundColumn column)
{
    switch (column) {
    case FoundColumn::Designation:
    case FoundColumn::Housing:
    case FoundColumn::Wheel: return std::nullopt;
    case FoundColumn::TempEff:
    case FoundColumn::HumEff:
    case FoundColumn::TempEffBalanced:
    case FoundColumn::Heating:
    case FoundColumn::Cooling:
    case FoundColumn::NetSaving: return true;
    default: return false; // class number, pressure drops, velocity, weight, motor, energy spent, payback
    }
}

} // namespace velmarsund

namespace velmarsund {

// Indexed [column][candidate], the transpose of FoundRows. For example, TempEff values 72.1, none,
// 75.0, 75.0 give top 75.0 and marks false, false, true, true. Ties are found by exact equality.
std::vector<std::vector<bool>> BestMarks(const std::vector<const FoundRotor*>& candidates,
                                         const std::vector<FoundColumn>& columns, const AnnualInputs& inputs)
{
    std::vector<std::vector<bool>> marks;
    for (FoundColumn column : columns) {
        std::vector<bool> best(candidates.size(), false);
        const std::optional<bool> higher = HigherIsBetter(column);
        std::vector<std::optional<double>> values;
        int known = 0;
        for (const FoundRotor* f : candidates) {
            values.push_back(FoundValue(*f, column, inputs));
            known += values.back().has_value();
        }
        // Needs a direction and at least two known figures; a lone figure is never marked as best.
        if (higher && known >= 2) {
            std::optional<double> top;
            for (const auto& v : values)
                if (v && (!top || (*higher ? *v > *top : *v < *top))) top = v;
            for (std::size_t i = 0; i < values.size(); ++i) best[i] = values[i] && *values[i] == *top;
        }
        marks.push_back(best);
    }
    return marks;
}

} // namespace velmarsund
