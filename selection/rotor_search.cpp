/*
 * Lists every catalogue candidate that a selection's requirements allow, calculates each one, and
 * then marks, ranks or sorts the resulting FoundRotor list. CandidateSelections builds a copy of
 * the selection for each series, matrix type, profile and size row. EvaluateCandidate calculates
 * one copy, keeps any refusal, and names the first unmet requirement. FindRotors evaluates the
 * candidates in turn with progress reports, then marks the Pareto frontier. AddYears attaches
 * annual figures to passing candidates only, and RankFound or SortFound reorder the list, using
 * order, the catalogue position, to break ties.
 */
#include "rotor_search.h"

#include "annual_selection.h"
#include "housing_series.h"
#include "matrix_types.h"
#include "pareto_frontier.h"
#include "profiles.h"
#include "result_table_texts.h"
#include "rotor_data.h"
#include "size_tables.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace velmarsund {
namespace {

// An empty list allows every value; otherwise the value must appear in it.
bool Allowed(const std::vector<int>& list, int value)
{
    return list.empty() || std::find(list.begin(), list.end(), value) != list.end();
}

// Lower is better for these columns when ranking by default; the caller says the direction.
std::optional<double> YearValue(const FoundRotor& f, double AnnualFigures::*member)
{
    if (!f.year) return std::nullopt;
    return (*f.year).*member;
}

// Rank group: 0 for passing, 1 for calculated but missing a requirement, 2 for refused.
int Group(const FoundRotor& f) { return f.passes ? 0 : f.calculated ? 1 : 2; }

} // namespace

std::vector<Selection> CandidateSelections(const Selection& selection)
{
    const std::optional<RotorRequirements>& q = selection.requirements;
    std::vector<Selection> candidates;
    // A series that is not allowed is skipped before its size table loads; each allowed table is
    // parsed once, and lines that do not parse are dropped.
    for (const HousingSeries& series : kHousingSeries) {
        if (q && !Allowed(q->series, series.Index)) continue;
        std::vector<SizeRow> sizes;
        for (const std::string& line : LoadSizeTable(series.Index))
            if (const auto row = ParseSizeRow(line)) sizes.push_back(*row);
        for (const MatrixTypeEntry& type : kMatrixTypes) {
            if (q && !Allowed(q->matrixTypes, type.MatrixType)) continue;
            // Each profile × size pair becomes one candidate, so 3 profiles and 10 sizes give 30
            // candidates for this series and type.
            for (const std::string& profile : SplitProfileList(ProfileList(series.Index, type.Index))) {
                for (const SizeRow& size : sizes) {
                    // The copy carries the whole selection (air, annual block and requirements);
                    // only the rotor fields below are replaced.
                    Selection c = selection;
                    c.seriesIndex = series.Index;
                    c.matrixType = type.MatrixType;
                    c.profile = profile;
                    c.height = size.Height;
                    c.width = size.Width;
                    c.diameter = size.Diameter;
                    candidates.push_back(std::move(c));
                }
            }
        }
    }
    return candidates;
}

double LargerPressureDrop(const TDatenRWT& r) { return std::max(r.DeltaP1, r.DeltaP2); }

std::optional<std::string> FirstUnmetRequirement(const RotorRequirements& q, const CalculatedSelection& c)
{
    const Selection& s = c.selection;
    const TDatenRWT& w = c.winter;
    // The checks that say every season run over winter and, when it was calculated, summer; all
    // other checks look at winter only.
    std::vector<const TDatenRWT*> seasons{&w};
    if (c.summer) seasons.push_back(&*c.summer);
    const auto everySeason = [&](auto&& holds) {
        return std::all_of(seasons.begin(), seasons.end(), [&](const TDatenRWT* r) { return holds(*r); });
    };
    if (q.maxHeight && s.height > *q.maxHeight) return "MaxHeight";
    if (q.maxWidth && s.width > *q.maxWidth) return "MaxWidth";
    // Written as !(x >= min), so a NaN efficiency fails the requirement.
    if (q.minTempEff && !(w.TempEff1 >= *q.minTempEff)) return "MinTempEff";
    if (q.minHumEff && !(w.HumEff1 >= *q.minHumEff)) return "MinHumEff";
    // As the data sheet marks it: the balanced efficiency as shown, one decimal.
    if (q.erp2018 && !(w.HClass != 0 && Erp2018Ready(w.TempEffBalanced))) return "Erp2018";
    // An HClass of 0 fails any worst class; otherwise a class above the limit fails, e.g. class 4
    // against a limit of 3.
    if (q.worstClass && (w.HClass == 0 || w.HClass > *q.worstClass)) return "WorstClass";
    if (q.maxPressureDrop &&
        !everySeason([&](const TDatenRWT& r) { return LargerPressureDrop(r) <= *q.maxPressureDrop; }))
        return "MaxPressureDrop";
    if (q.maxFaceVelocity && !everySeason([&](const TDatenRWT& r) {
            return std::max(r.FaceVelocity1, r.FaceVelocity2) <= *q.maxFaceVelocity;
        }))
        return "MaxFaceVelocity";
    if (q.noFrost && w.FrostRisk) return "NoFrost";
    // Cooling recovered is the negated summer TotalHeat1, so -12.5 gives 12.5 kW; without a summer
    // case this requirement fails.
    if (q.minCoolingRecovered && !(c.summer && -c.summer->TotalHeat1 >= *q.minCoolingRecovered))
        return "MinCoolingRecovered";
    return std::nullopt;
}

FoundRotor EvaluateCandidate(const Selection& candidate, const std::optional<RotorRequirements>& requirements)
{
    FoundRotor f;
    f.selection = candidate;
    // The designation is built before the calculation, so a refused candidate still shows one; an
    // invalid_argument leaves it empty.
    try {
        f.designation = BuildDesignation(candidate.seriesIndex, candidate.matrixType, candidate.profile,
                                         candidate.height, candidate.width, KeptDiameterOf(candidate))
                            .ModelDesignation;
    } catch (const std::invalid_argument&) {
    }
    // A refused candidate returns with its reason and message, with calculated empty and passes
    // false.
    try {
        f.calculated = CalculateSelection(candidate);
    } catch (const SelectionNotCalculated& e) {
        f.refused = e.Why();
        f.refusal = e.Message();
        return f;
    }
    // The calculated designation replaces the built one when it is not empty.
    if (!f.calculated->designation.ModelDesignation.empty()) f.designation = f.calculated->designation.ModelDesignation;
    if (requirements) f.unmet = FirstUnmetRequirement(*requirements, *f.calculated);
    // Without requirements unmet stays empty, so every calculated candidate passes.
    f.passes = !f.unmet;
    return f;
}

std::vector<FoundRotor> FindRotors(const Selection& selection, const RotorSearchProgress& progress)
{
    const std::vector<Selection> candidates = CandidateSelections(selection);
    std::vector<FoundRotor> found;
    found.reserve(candidates.size());
    const int total = static_cast<int>(candidates.size());
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        found.push_back(EvaluateCandidate(candidates[i], selection.requirements));
        // order keeps the catalogue position, which RankFound and SortFound use to break ties.
        found.back().order = i;
        // Stopping keeps the candidates evaluated so far, the current one included, and the
        // frontier is still marked over them.
        if (progress && !progress(static_cast<int>(i + 1), total)) break;
    }
    MarkFrontier(found);
    return found;
}

bool AddYears(std::vector<FoundRotor>& found, const Selection& selection, const WeatherYear& weather,
              const AnnualYearsProgress& progress)
{
    // passing and airs are filled in step, so years[j] belongs to passing[j].
    std::vector<FoundRotor*> passing;
    std::vector<AnnualAir> airs;
    for (FoundRotor& f : found) {
        if (!f.passes) continue;
        passing.push_back(&f);
        airs.push_back(AnnualAirOf(*f.calculated));
    }
    bool stopped = false;
    const auto years = AnnualFiguresOfAirs(airs, selection.annual.value_or(AnnualInputs{}), weather,
                                           [&](int done, int total) {
                                               // stopped keeps the progress callback's latest
                                               // answer; returning false asks AnnualFiguresOfAirs
                                               // to stop.
                                               stopped = progress && !progress(done, total);
                                               return !stopped;
                                           });
    // Years are written back through the pointers, so the order of found does not change.
    for (std::size_t j = 0; j < passing.size(); ++j) passing[j]->year = years[j];
    return !stopped;
}

void MarkFrontier(std::vector<FoundRotor>& found)
{
    std::vector<FrontierPoint> points;
    std::vector<FoundRotor*> passing;
    for (FoundRotor& f : found) {
        // Every mark is cleared first, so a candidate that no longer passes loses its old mark.
        f.frontier = false;
        if (!f.passes) continue;
        passing.push_back(&f);
        const CalculatedSelection& c = *f.calculated;
        // Each point holds the winter supply temperature efficiency, the larger winter pressure
        // drop and the weight.
        points.push_back({c.winter.TempEff1, LargerPressureDrop(c.winter), static_cast<double>(c.weightKg)});
    }
    const std::vector<bool> marks = ParetoFrontier(points);
    for (std::size_t j = 0; j < passing.size(); ++j) passing[j]->frontier = marks[j];
}

std::optional<double> NetSaving(const FoundRotor& f, const AnnualInputs& inputs)
{
    if (!f.year) return std::nullopt;
    if (const auto money = MoneySaved(*f.year, inputs)) return money;
    // Without a money figure the saving is in energy: 50000 heating + 8000 cooling − 6000 fan −
    // 500 drive gives 51500 kWh.
    return f.year->heatingTotal + f.year->coolingTotal - f.year->fanEnergy - f.year->driveEnergy;
}

std::optional<double> FoundValue(const FoundRotor& f, FoundColumn column, const AnnualInputs& inputs)
{
    const Selection& s = f.calculated ? f.calculated->selection : f.selection;
    switch (column) {
    case FoundColumn::Designation: return std::nullopt;
    // Height is weighted by 1e6, so 2000 × 1500 gives 2000001500, which sorts by height first and
    // then by width.
    case FoundColumn::Housing: return static_cast<double>(s.height) * 1e6 + static_cast<double>(s.width);
    // The wheel diameter counts as a value only after the calculation.
    case FoundColumn::Wheel: return f.calculated ? std::optional<double>(s.diameter) : std::nullopt;
    default: break;
    }
    // Every figure below needs a calculated candidate.
    if (!f.calculated) return std::nullopt;
    const TDatenRWT& w = f.calculated->winter;
    switch (column) {
    case FoundColumn::TempEff: return w.TempEff1;
    case FoundColumn::HumEff: return w.HumEff1;
    // An HClass of 0 gives neither a balanced efficiency nor a class.
    case FoundColumn::TempEffBalanced: return w.HClass ? std::optional<double>(w.TempEffBalanced) : std::nullopt;
    case FoundColumn::EnergyClass: return w.HClass ? std::optional<double>(w.HClass) : std::nullopt;
    case FoundColumn::PressureDrop1: return w.DeltaP1;
    case FoundColumn::PressureDrop2: return w.DeltaP2;
    case FoundColumn::FaceVelocity: return std::max(w.FaceVelocity1, w.FaceVelocity2);
    case FoundColumn::Weight: return f.calculated->weightKg;
    case FoundColumn::MotorPower: return MotorPower(w.Diameter, w.MatrixType);
    case FoundColumn::Heating: return YearValue(f, &AnnualFigures::heatingTotal);
    case FoundColumn::Cooling: return YearValue(f, &AnnualFigures::coolingTotal);
    case FoundColumn::FanEnergy: return YearValue(f, &AnnualFigures::fanEnergy);
    case FoundColumn::DriveEnergy: return YearValue(f, &AnnualFigures::driveEnergy);
    case FoundColumn::NetSaving: return NetSaving(f, inputs);
    case FoundColumn::Payback: return f.year ? PaybackYears(*f.year, inputs) : std::nullopt;
    default: return std::nullopt;
    }
}

void RankFound(std::vector<FoundRotor>& found, const AnnualInputs& inputs)
{
    const auto key = [&](const FoundRotor& f) {
        const std::optional<double> saving = NetSaving(f, inputs);
        // A candidate that does not pass gets 0 for balanced and drop, so these two keys never
        // separate the candidates of groups 1 and 2.
        const double balanced = f.passes && f.calculated->winter.HClass ? f.calculated->winter.TempEffBalanced : 0;
        const double drop = f.passes ? LargerPressureDrop(f.calculated->winter) : 0;
        // Tuple order: group, then those with a saving first, then the larger saving first (by
        // negation), the larger balanced efficiency first, the smaller drop first, and the
        // catalogue order. Savings of 900 and 1200 give keys -900 and -1200, so 1200 ranks first.
        return std::tuple(Group(f), saving ? 0 : 1, saving ? -*saving : 0.0, -balanced, drop, f.order);
    };
    std::stable_sort(found.begin(), found.end(), [&](const FoundRotor& a, const FoundRotor& b) { return key(a) < key(b); });
}

void SortFound(std::vector<FoundRotor>& found, FoundColumn column, bool descending, const AnnualInputs& inputs)
{
    std::stable_sort(found.begin(), found.end(), [&](const FoundRotor& a, const FoundRotor& b) {
        const bool pa = a.passes, pb = b.passes;
        // Passing candidates come first in either direction.
        if (pa != pb) return pa;
        if (column == FoundColumn::Designation) {
            if (a.designation != b.designation) return descending ? a.designation > b.designation : a.designation < b.designation;
            return a.order < b.order;
        }
        const std::optional<double> va = FoundValue(a, column, inputs), vb = FoundValue(b, column, inputs);
        // A candidate with the figure comes before one without it, in either direction.
        if (va.has_value() != vb.has_value()) return va.has_value();
        if (va && *va != *vb) return descending ? *va > *vb : *va < *vb;
        // Equal values, or both missing, fall back to the catalogue order.
        return a.order < b.order;
    });
}

} // namespace velmarsund
