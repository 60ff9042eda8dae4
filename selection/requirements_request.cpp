/*
 * Reads the Requirements block of a request into a RotorRequirements and writes one back as JSON.
 * ReadRequirements rejects unknown keys first, then checks each field's type and range, so the
 * first fault raises a RequestError naming the field. Absent fields stay empty or false.
 * RequirementsJson writes only the set fields in the order of kRequirementsFields, with the class
 * as the "H1" .. "H6" text that the reader accepts.
 */
#include "requirements_request.h"

#include "rotor_data.h"

#include <algorithm>
#include <sstream>

namespace velmarsund::request {
namespace {

// Default stream formatting uses six significant digits, so 0.1 prints as "0.1" but 1e6 prints as
// "1e+06", as in the MinCoolingRecovered message.
std::string Shown(double value)
{
    std::ostringstream text;
    text << value;
    return text.str();
}

// Bounds are inclusive, and a non-number raises NotNumber from OptNumber before the range is
// checked.
std::optional<double> OptRanged(const RequestReader& r, std::string_view name, double lowest, double highest,
                                const std::string& unit)
{
    const auto value = r.OptNumber(name);
    if (value && (*value < lowest || *value > highest))
        throw FieldError(RequestProblem::OutOfRange, r.FieldName(name),
                         "must lie between " + Shown(lowest) + " and " + Shown(highest) + unit,
                         {Shown(lowest), Shown(highest)});
    return value;
}

// A list of whole numbers each of which `allowed` takes, at least one and none twice.
std::vector<int> ReadList(const RequestReader& r, std::string_view name, const std::vector<int>& allowed,
                          const std::string& allowedText)
{
    std::vector<int> list;
    // A missing list stays empty; only a list that is present must name something.
    if (!r.Has(name)) return list;
    const Json* array = r.OptArray(name);
    if (!array || array->empty())
        throw FieldError(RequestProblem::Invalid, r.FieldName(name), "must list at least one of " + allowedText);
    std::vector<std::string> values;
    for (int a : allowed) values.push_back(std::to_string(a));
    for (std::size_t i = 0; i < array->size(); ++i) {
        const std::string field = r.FieldName(name) + "[" + std::to_string(i) + "]";
        // Each element must equal its int cast, so 1.5 becomes 1, differs, and raises NotOffered
        // under an indexed name such as "Requirements.Series[2]".
        const auto number = RequestReader::AsFiniteNumber((*array)[i]);
        const int value = number ? static_cast<int>(*number) : -1;
        if (!number || *number != value || std::find(allowed.begin(), allowed.end(), value) == allowed.end())
            throw FieldError(RequestProblem::NotOffered, field, "must be one of " + allowedText, values);
        // Because duplicates are refused, a list holds at most as many entries as allowed has,
        // which keeps this linear search short.
        if (std::find(list.begin(), list.end(), value) != list.end())
            throw FieldError(RequestProblem::Invalid, field, "names " + std::to_string(value) + " a second time");
        list.push_back(value);
    }
    return list;
}

} // namespace

std::string ClassName(int heatRecoveryClass) { return "H" + std::to_string(heatRecoveryClass); }

RotorRequirements ReadRequirements(const RequestReader& r, bool summerShown)
{
    // Unknown keys are checked before any value, so a misspelled name is reported even when other
    // fields are also wrong.
    r.RejectUnknownOf(kRequirementsFields);
    RotorRequirements q;
    q.series = ReadList(r, "Series", {0, 1, 2, 3}, "0 (HXL), 1 (HXG), 2 (HXV), 3 (HXK)");
    q.matrixTypes = ReadList(r, "MatrixTypes", {MatrixP, MatrixE, MatrixK, MatrixN}, "0 (P), 1 (E), 3 (K), 6 (N)");
    q.maxHeight = r.OptInteger("MaxHeight", 1, 100000);
    q.maxWidth = r.OptInteger("MaxWidth", 1, 100000);
    q.minTempEff = OptRanged(r, "MinTempEff", 0, 100, " %");
    q.minHumEff = OptRanged(r, "MinHumEff", 0, 100, " %");
    q.erp2018 = r.Boolean("Erp2018", false);
    if (const auto worst = r.OptString("WorstClass")) {
        const std::vector<std::string> names{"H1", "H2", "H3", "H4", "H5", "H6"};
        const auto found = std::find(names.begin(), names.end(), *worst);
        if (found == names.end())
            throw FieldError(RequestProblem::NotOffered, r.FieldName("WorstClass"),
                             "must be one of \"H1\" .. \"H6\", not \"" + CutForMessage(*worst) + "\"", names);
        // The position in names plus one gives the class: "H1" is 1 and "H6" is 6, the inverse of
        // ClassName.
        q.worstClass = static_cast<int>(found - names.begin()) + 1;
    }
    q.maxPressureDrop = OptRanged(r, "MaxPressureDrop", 1, 10000, " Pa");
    q.maxFaceVelocity = OptRanged(r, "MaxFaceVelocity", 0.1, 20, " m/s");
    q.noFrost = r.Boolean("NoFrost", false);
    q.minCoolingRecovered = OptRanged(r, "MinCoolingRecovered", 0, 1e6, " kW");
    // The range check runs first, so an out-of-range value raises OutOfRange even without a summer
    // case.
    if (q.minCoolingRecovered && !summerShown)
        throw FieldError(RequestProblem::Invalid, r.FieldName("MinCoolingRecovered"),
                         "needs the summer case: only a calculated summer case recovers cooling");
    return q;
}

Json RequirementsJson(const RotorRequirements& q)
{
    Json j = Json::object();
    // Empty lists and false flags are left out, which matches the defaults ReadRequirements gives
    // to absent fields.
    if (!q.series.empty()) j["Series"] = q.series;
    if (!q.matrixTypes.empty()) j["MatrixTypes"] = q.matrixTypes;
    if (q.maxHeight) j["MaxHeight"] = *q.maxHeight;
    if (q.maxWidth) j["MaxWidth"] = *q.maxWidth;
    if (q.minTempEff) j["MinTempEff"] = *q.minTempEff;
    if (q.minHumEff) j["MinHumEff"] = *q.minHumEff;
    if (q.erp2018) j["Erp2018"] = true;
    if (q.worstClass) j["WorstClass"] = ClassName(*q.worstClass);
    if (q.maxPressureDrop) j["MaxPressureDrop"] = *q.maxPressureDrop;
    if (q.maxFaceVelocity) j["MaxFaceVelocity"] = *q.maxFaceVelocity;
    if (q.noFrost) j["NoFrost"] = true;
    if (q.minCoolingRecovered) j["MinCoolingRecovered"] = *q.minCoolingRecovered;
    return j;
}

} // namespace velmarsund::request
