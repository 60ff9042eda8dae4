#pragma once
// The comparison page: two to four candidates of the search for a rotor side by side, one column
// per candidate and one row per figure with the best value of each row in bold, the requirements
// and the air conditions above, the offer header and the notes as on the data sheet. The window's
// comparison shows the same rows.

#include "found_table_texts.h"
#include "page_frame.h"
#include "rotor_search.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace velmarsund {

class PageCanvas;

struct ComparisonPageValues {
    PageFrameValues frame;
    QStringList requirements; // "label: value unit", one line per requirement set
    QStringList air;          // one line per season calculated
    QStringList candidates;   // the designations heading the columns
    QStringList labels;       // per row: the figure and its unit
    std::vector<QStringList> cells;      // per row, per candidate
    std::vector<std::vector<bool>> best; // per row, per candidate
};

// The rows of a comparison: the columns of the search's table but the designation.
std::vector<FoundColumn> ComparisonRows(bool withYear);

// The page for `chosen` (calculated candidates) of a search for `searched`, in the current
// language and the selection's units.
ComparisonPageValues ComparisonPageValuesOf(const Selection& searched, const std::vector<const FoundRotor*>& chosen);

// The requirements set, as lines "label: value unit" in `units`.
QStringList RequirementLines(const RotorRequirements& requirements, UnitSystem units);

void DrawComparisonPage(PageCanvas& canvas, const ComparisonPageValues& values);

} // namespace velmarsund
