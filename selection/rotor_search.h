#pragma once
// The search for a rotor: every candidate of the catalogue that the selection's requirements allow
// (series × matrix type × profile × standard size, with the wheel the housing takes) calculated
// through CalculateSelection on a copy of the selection, each requirement checked and the first
// unmet one named; candidates the geometry or plausibility checks refuse are kept with the
// refusal. The passing candidates may then get their year, and the list is ranked with the
// candidates that no other beats on efficiency, pressure drop and weight at once marked.

#include "annual_energy.h"
#include "annual_years.h"
#include "calculate_selection.h"
#include "selection.h"

#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velmarsund {

struct FoundRotor {
    Selection selection;     // the selection with this candidate's rotor, before its calculation
    std::size_t order = 0;   // the candidate's place in the catalogue
    std::string designation; // e.g. HXG-E-E18-2000/2000-1880
    std::optional<CalculatedSelection> calculated; // none when refused
    std::optional<SelectionNotCalculated::Reason> refused;
    QString refusal;             // the check's message, in the current language
    std::optional<std::string> unmet; // the first unmet requirement's field name, e.g. "MinTempEff"
    bool passes = false;         // calculated and every requirement met
    bool frontier = false;       // passing, and no passing candidate beats it at once on efficiency,
                                 // pressure drop and weight
    std::optional<AnnualFigures> year; // of a passing candidate, when the selection has an annual block
};

// Told how many candidates are done; returns false to stop (the search then ends with those done).
using RotorSearchProgress = std::function<bool(int done, int total)>;

// The candidates' selections in the catalogue's order: series, matrix type, profile, size.
std::vector<Selection> CandidateSelections(const Selection& selection);

// Calculates one candidate and checks the requirements (none: every candidate passes).
FoundRotor EvaluateCandidate(const Selection& candidate, const std::optional<RotorRequirements>& requirements);

// The first requirement a calculated candidate does not meet, by its field name; none when all are.
// Checked in the order of the fields: MaxHeight, MaxWidth, MinTempEff, MinHumEff, Erp2018,
// WorstClass, MaxPressureDrop, MaxFaceVelocity, NoFrost, MinCoolingRecovered.
std::optional<std::string> FirstUnmetRequirement(const RotorRequirements& requirements,
                                                 const CalculatedSelection& calculated);

// Every candidate of the catalogue for `selection` and its requirements, in the catalogue's order
// (unranked), the frontier marked. On the calling thread: the checks' messages use the program's
// texts.
std::vector<FoundRotor> FindRotors(const Selection& selection, const RotorSearchProgress& progress = {});

// The years of the passing candidates under the selection's annual block (the defaults without
// one), spread over the machine's cores; false when stopped (the years begun are kept).
bool AddYears(std::vector<FoundRotor>& found, const Selection& selection, const WeatherYear& weather,
              const AnnualYearsProgress& progress = {});

// Marks the passing candidates that no other passing one beats at once on the winter temperature
// efficiency, the larger pressure drop and the weight.
void MarkFrontier(std::vector<FoundRotor>& found);

// The columns of the results, each a key to sort by.
enum class FoundColumn {
    Designation,
    Housing, // height, then width
    Wheel,
    TempEff,
    HumEff,
    TempEffBalanced,
    EnergyClass,
    PressureDrop1,
    PressureDrop2,
    FaceVelocity,
    Weight,
    MotorPower,
    Heating,
    Cooling,
    FanEnergy,
    DriveEnergy,
    NetSaving,
    Payback,
};

// A candidate's value in a column: a number (the designation sorts by its text instead); none
// where the candidate has no such figure.
std::optional<double> FoundValue(const FoundRotor& found, FoundColumn column, const AnnualInputs& inputs);

// The net annual saving: the money saved when both prices are given, else the heat and coolth
// recovered less the fan and drive energy, kWh; none without a year.
std::optional<double> NetSaving(const FoundRotor& found, const AnnualInputs& inputs);

// The larger of the two sides' pressure drops at actual density of the winter case, Pa.
double LargerPressureDrop(const TDatenRWT& record);

// The default order: the passing candidates first, by net annual saving when they have years,
// else by balanced efficiency, then by the smaller pressure drop; then the candidates that miss a
// requirement, then those refused, each in the catalogue's order.
void RankFound(std::vector<FoundRotor>& found, const AnnualInputs& inputs);

// Orders by one column (the passing candidates first, those without the figure last, ties in
// the catalogue's order).
void SortFound(std::vector<FoundRotor>& found, FoundColumn column, bool descending, const AnnualInputs& inputs);

} // namespace velmarsund
