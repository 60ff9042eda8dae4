// "find": the search for a rotor over the catalogue, for studies and the tests.

#include "annual_request.h"
#include "find_mode.h"
#include "rotor_data.h"
#include "selection_json.h"
#include "weather_file.h"

namespace velmarsund::rotorcalc {

namespace {

// Reasons other than Geometry and Plausibility are all reported as "Calculation".
const char* RefusalName(SelectionNotCalculated::Reason reason)
{
    switch (reason) {
    case SelectionNotCalculated::Reason::Geometry: return "Geometry";
    case SelectionNotCalculated::Reason::Plausibility: return "Plausibility";
    default: return "Calculation";
    }
}

// The figures of a season under the rotor mode's names.
Json SeasonJson(const TDatenRWT& r)
{
    Json j = Json::object();
    AppendField(j, "TempEff1", r.TempEff1);
    AppendField(j, "TempEff2", r.TempEff2);
    AppendField(j, "HumEff1", r.HumEff1);
    AppendField(j, "HumEff2", r.HumEff2);
    AppendField(j, "TempEffBalanced", r.TempEffBalanced);
    AppendField(j, "EnergyEff", r.EnergyEff);
    AppendField(j, "HClass", r.HClass);
    AppendField(j, "HClassText", r.HClassText);
    AppendField(j, "DeltaP1", r.DeltaP1);
    AppendField(j, "DeltaP2", r.DeltaP2);
    AppendField(j, "DeltaP1Std", r.DeltaP1Std);
    AppendField(j, "DeltaP2Std", r.DeltaP2Std);
    AppendField(j, "FaceVelocity1", r.FaceVelocity1);
    AppendField(j, "FaceVelocity2", r.FaceVelocity2);
    AppendField(j, "FrostRisk", r.FrostRisk);
    AppendField(j, "SensibleHeat1", r.SensibleHeat1);
    AppendField(j, "LatentHeat1", r.LatentHeat1);
    AppendField(j, "TotalHeat1", r.TotalHeat1);
    // Temp12 is the only air-state figure taken, read from the record's State12; the other states
    // are left out of a season.
    AppendField(j, "Temp12", r.State12.Temp);
    return j;
}

// Refuses an empty weather path as a missing field before any file is read. A read failure is
// rethrown as an invalid field under the same name, so callers see only request errors.
WeatherYear WeatherOf(const AnnualInputs& inputs)
{
    if (inputs.weather.empty())
        throw RequestError(RequestProblem::Required, "Annual.Weather",
                           "the years of the candidates need the weather: 'Annual.Weather' (an EPW file)");
    try {
        return ReadWeatherFile(inputs.weather);
    } catch (const WeatherFileError& e) {
        throw FieldError(RequestProblem::Invalid, "Annual.Weather", std::string("is refused: ") + e.what());
    }
}

} // namespace

// Geometry comes from the calculated selection when there is one, else from the found one. A
// refused candidate returns right after the common fields with its reason and message. Winter
// figures are merged at the top level, while summer is nested under "Summer".
Json FoundRotorJson(const FoundRotor& f, const AnnualInputs& inputs)
{
    const Selection& s = f.calculated ? f.calculated->selection : f.selection;
    Json j = Json::object();
    AppendField(j, "Designation", f.designation);
    AppendField(j, "SeriesIndex", s.seriesIndex);
    AppendField(j, "MatrixType", s.matrixType);
    AppendField(j, "Profile", s.profile);
    AppendField(j, "Height", s.height);
    AppendField(j, "Width", s.width);
    AppendField(j, "Diameter", s.diameter);
    AppendField(j, "Passes", f.passes);
    AppendField(j, "Unmet", f.unmet ? Json(*f.unmet) : Json(nullptr));
    AppendField(j, "Frontier", f.frontier);
    if (f.refused) {
        AppendField(j, "Refused", RefusalName(*f.refused));
        AppendField(j, "Message", f.refusal.toStdString());
        return j;
    }
    // Reached only when the candidate is not refused; calculated is dereferenced without a check,
    // so such a candidate must carry its calculation.
    const CalculatedSelection& c = *f.calculated;
    const Json winter = SeasonJson(c.winter);
    for (const auto& [name, value] : winter.items()) AppendField(j, name, value);
    AppendField(j, "Weight", c.weightKg);
    // Motor power and current come from the winter record's diameter and matrix type, as in the
    // rotor mode.
    AppendField(j, "MotorPower", MotorPower(c.winter.Diameter, c.winter.MatrixType));
    AppendField(j, "MotorCurrent", MotorCurrent(c.winter.Diameter, c.winter.MatrixType));
    if (c.summer) AppendField(j, "Summer", SeasonJson(*c.summer));
    if (f.year) {
        Json year = AnnualFiguresJson(*f.year, inputs);
        // Payback is added only when PaybackYears yields a value; NetSaving below is dereferenced
        // whenever a year is present.
        if (const auto payback = PaybackYears(*f.year, inputs)) year["Payback"] = *payback;
        AppendField(j, "Year", year);
        AppendField(j, "NetSaving", *NetSaving(f, inputs));
    }
    return j;
}

// Parses the request as a selection, finds the candidates and adds years only when an "Annual"
// block is given. It then ranks them and writes them out in ranked order.
Json RunFindMode(const RequestReader& request)
{
    // The request is a selection; its mode names this calculation rather than the data sheet's.
    Json selectionJson = request.Object();
    selectionJson.erase("mode");
    const Selection selection = SelectionFromJson(selectionJson);
    std::vector<FoundRotor> found = FindRotors(selection);
    // Without an "Annual" block, default inputs still go to ranking and to each candidate's JSON.
    const AnnualInputs inputs = selection.annual.value_or(AnnualInputs{});
    // Weather is read only here, so a missing weather file fails a request only when it asks for
    // years.
    if (selection.annual) AddYears(found, selection, WeatherOf(inputs));
    RankFound(found, inputs);
    Json candidates = Json::array();
    for (const FoundRotor& f : found) candidates.push_back(FoundRotorJson(f, inputs));
    return Json{{"Candidates", std::move(candidates)}};
}

// If "find" is already taken, RegisterMode keeps the existing mode and this one is dropped.
void RegisterFindMode() { RegisterMode({"find", &RunFindMode}); }

} // namespace velmarsund::rotorcalc
