#pragma once
// The results of the search for a rotor in words: the columns the window, its comparison and the
// comparison page show, each candidate's cells in the user's units, and the requirement a
// candidate misses named as the window names it.

#include "rotor_search.h"
#include "unit_system.h"

#include <QString>
#include <QStringList>

#include <string_view>
#include <vector>

namespace velmarsund {

// The columns in their order; the annual ones only for a search with years.
std::vector<FoundColumn> FoundColumnsShown(bool withYear);

QString FoundHeading(FoundColumn column);
// The unit in brackets, or empty; the net saving in the annual block's currency with both prices.
QString FoundUnit(FoundColumn column, UnitSystem system, const AnnualInputs& inputs);
// The cell of a candidate; "--" where it has no such figure.
QString FoundCell(const FoundRotor& found, FoundColumn column, UnitSystem system, const AnnualInputs& inputs);

// The requirement's label as the window shows it, e.g. "Minimum temperature efficiency".
QString RequirementLabel(std::string_view field);
// Why a candidate is not among the choices: the requirement it misses, or the check's message.
QString WhyNotText(const FoundRotor& found);

// The rows of the table: one list of cells per candidate, in the candidates' order.
std::vector<QStringList> FoundRows(const std::vector<FoundRotor>& found, const std::vector<FoundColumn>& columns,
                                   UnitSystem system, const AnnualInputs& inputs);

// The column whose best value a comparison marks: higher or lower is better; none for the ones
// no value is better in (designation, housing, wheel).
std::optional<bool> HigherIsBetter(FoundColumn column);

} // namespace velmarsund

namespace velmarsund {

// For each column, which of the candidates hold its best value (ties all marked); none marked in
// a column without a better direction or where fewer than two candidates have the figure.
std::vector<std::vector<bool>> BestMarks(const std::vector<const FoundRotor*>& candidates,
                                         const std::vector<FoundColumn>& columns, const AnnualInputs& inputs);

} // namespace velmarsund
