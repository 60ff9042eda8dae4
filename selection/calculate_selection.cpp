/*
 * Turns a user's rotor selection into a calculated result, or throws SelectionNotCalculated with a
 * reason, the comma-separated fields to blame, a message and a caption. The steps run in a fixed
 * order: the diameter is set to the kept one, the geometry is checked, the winter record (and the
 * summer one when shown) is built and updated, the plausibility check runs, and then the seasons
 * are calculated. Only after a successful calculation are the designation, the weight and the
 * leakage view added. All work happens on a copy of the selection, so changes such as the adjusted
 * diameter reach the caller only through the returned result.
 */
#include "calculate_selection.h"

#include "geometry_check.h"
#include "matrix_types.h"
#include "panel_weight.h"
#include "rotor_data.h"
#include "season_calculation.h"
#include "text_format.h"
#include "text_table.h"

#include <QStringList>

#include <string>
#include <vector>

namespace velmarsund {
namespace {

constexpr TextId kError = 104;
constexpr TextId kHeating = 272;
constexpr TextId kCooling = 273;
constexpr TextId kCalculationFailed = 578;

// QChar::toLatin1 gives 0 for a separator with no Latin-1 form, and then '.' is used instead.
char DecimalChar(const NumberSeparators& separators)
{
    const char c = separators.decimal.toLatin1();
    return c ? c : '.';
}

} // namespace

// what() carries the message as a std::string, while the QString message and caption are also kept
// for display.
SelectionNotCalculated::SelectionNotCalculated(Reason reason, std::string fields, const QString& message,
                                               const QString& caption)
    : std::runtime_error(message.toStdString()), reason_(reason), fields_(std::move(fields)), message_(message),
      caption_(caption)
{
}

// A caption set on the selection wins; otherwise the loaded default text for the season is used.
QString WinterCaptionOf(const Selection& s) { return s.winterCaption.value_or(LoadText(kHeating)); }
QString SummerCaptionOf(const Selection& s) { return s.summerCaption.value_or(LoadText(kCooling)); }

// Recomputes the panel geometry from height, width and series, so it can be called on any
// selection without a prepared geometry.
std::int32_t KeptDiameterOf(const Selection& s)
{
    const PanelGeometry geometry = ComputePanelGeometry(s.height, s.width, s.seriesIndex);
    return static_cast<std::int32_t>(KeptDiameter(s.diameter, s.height, s.width, s.seriesIndex, geometry));
}

// Speed comes from the matrix type table when the code is known, otherwise from DefaultSpeed.
// Profile fields keep the record's defaults when the profile string does not decode.
TDatenRWT SeasonRecordOf(const Selection& s, const SeasonInlets& inlets)
{
    TDatenRWT r;
    r.AirPressure = s.airPressure;
    r.HumidityKind = static_cast<std::uint8_t>(s.humidityKind);
    r.VolumeKind = static_cast<std::uint8_t>(s.volumeKind);
    r.MatrixType = static_cast<std::uint8_t>(s.matrixType);
    if (const MatrixTypeEntry* type = MatrixTypeByCode(s.matrixType))
        r.Speed = type->Speed;
    else
        r.Speed = DefaultSpeed(s.matrixType);
    r.Diameter = s.diameter;
    r.WheelDepth = 200;
    if (const auto profile = DecodeProfile(s.profile)) {
        r.FoilThickness = profile->FoilThickness;
        r.ProfileHeight = profile->ProfileHeight;
        r.ProfilePitch = profile->ProfilePitch;
    }
    r.State11 = inlets.supply;
    r.State21 = inlets.exhaust;
    return r;
}

// Leakage is always derived from the winter record, never the summer one.
LeakageSelection LeakageSelectionOf(const CalculatedSelection& c)
{
    return LeakageSelectionOf(c.winter, c.geometry.HousingCode, c.selection.profile);
}

CalculatedSelection CalculateSelection(const Selection& selection)
{
    CalculatedSelection c;
    c.selection = selection;
    Selection& s = c.selection;
    c.geometry = ComputePanelGeometry(s.height, s.width, s.seriesIndex);
    const std::int32_t kept = KeptDiameterOf(s);
    // A changed diameter is recorded before it is overwritten; for example, an entered 1000 with a
    // kept 980 records {"Diameter", "1000", "980"}.
    if (kept != s.diameter) {
        c.adjustments.push_back({"Diameter", std::to_string(s.diameter), std::to_string(kept)});
        s.diameter = kept;
    }
    const char decimal = DecimalChar(s.separators);

    // Runs after the diameter adjustment, so it checks the kept diameter against the geometry's
    // smallest and largest.
    const GeometryCheckResult geometry = GeometryCheck(s.height, s.width, s.diameter, c.geometry.SmallestDiameter,
                                                       c.geometry.LargestDiameter, s.seriesIndex, decimal);
    if (!geometry.Valid()) {
        QStringList values;
        for (const std::string& value : geometry.Values) values << QString::fromStdString(value);
        throw SelectionNotCalculated(SelectionNotCalculated::Reason::Geometry, "SeriesIndex, Height, Width, Diameter",
                                     FormatText(LoadText(geometry.TextId), values), LoadText(kError));
    }

    // s.summer is dereferenced only when this is true, so SummerShown must imply that the
    // selection holds summer inlets.
    const bool summerShown = SummerShown(s);
    c.winter = SeasonRecordOf(s, s.winter);
    // Update runs before TestRecord and StatesOutsideLimits read the records.
    c.winter.Update();
    if (summerShown) {
        c.summer = SeasonRecordOf(s, *s.summer);
        c.summer->Update();
    }
    c.winterCaption = WinterCaptionOf(s);
    c.summerCaption = SummerCaptionOf(s);
    // The fallback blame list, used when no single state can be named and for a failed
    // calculation.
    const std::string airFields = summerShown ? "State11, State21, Summer" : "State11, State21";
    // A refusal of the check names the states whose values are out of range.
    const auto fieldsOutOfRange = [&] {
        std::vector<std::string> names;
        const auto add = [&](const TDatenII& record, const std::string& prefix) {
            const StatesOutOfRange states = StatesOutsideLimits(record, kPressureDropLimit);
            if (states.supply) names.push_back(prefix + "State11");
            if (states.exhaust) names.push_back(prefix + "State21");
        };
        add(c.winter, "");
        if (summerShown) add(*c.summer, "Summer.");
        std::string joined;
        for (const std::string& name : names) joined += (joined.empty() ? "" : ", ") + name;
        // For example, a winter supply state and a summer exhaust state out of range give
        // "State11, Summer.State21"; when none is singled out, airFields is returned.
        return joined.empty() ? airFields : joined;
    };
    const std::optional<CheckMessages> summerMessages =
        summerShown ? std::optional<CheckMessages>(TestRecord(*c.summer, kPressureDropLimit)) : std::nullopt;
    c.check = BuildPlausibilityReport(TestRecord(c.winter, kPressureDropLimit), summerMessages, c.winterCaption,
                                      c.summerCaption, s.units);
    // Warnings alone let the calculation go on; any error number throws, with the blamed fields
    // computed only at this point.
    if (!c.check.Proceeds())
        throw SelectionNotCalculated(SelectionNotCalculated::Reason::Plausibility, fieldsOutOfRange(), c.check.text,
                                     c.check.caption);

    // Runs only after the check has passed, so the records are plausible here.
    CalculateSeason(c.winter, decimal);
    if (summerShown) CalculateSeason(*c.summer, decimal);
    // A run that failed has no results to show.
    if (c.winter.Status != 0 || (summerShown && c.summer->Status != 0))
        throw SelectionNotCalculated(SelectionNotCalculated::Reason::Calculation, airFields,
                                     LoadText(kCalculationFailed), LoadText(kError));

    // A designation that cannot be built leaves c.designation at its default, and the result is
    // still returned.
    try {
        c.designation = BuildDesignation(s.seriesIndex, s.matrixType, s.profile, s.height, s.width, s.diameter);
    } catch (const std::invalid_argument&) {
    }
    // The weight reads the calculated winter record, so it must follow CalculateSeason.
    c.weightKg = PanelRotorWeight(c.geometry.HousingCode, s.height, s.width, c.geometry.Depth, s.diameter, c.winter);

    // As on the leakage window's activation: each entered pressure takes the sign of its fan.
    LeakageChoices choices = s.leakage;
    choices.pressure1 = SignedForFan(choices.pressure1, choices.fan1);
    choices.pressure2 = SignedForFan(choices.pressure2, choices.fan2);
    // Built from the calculated winter record and the signed pressures, in the selection's unit
    // system.
    c.leakage = CalculateLeakageView(LeakageSelectionOf(c), choices, s.units);
    return c;
}

} // namespace velmarsund
