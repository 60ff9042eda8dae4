#include "annual_sizes.h"

#include "annual_selection.h"
#include "annual_years.h"
#include "calculate_selection.h"

namespace velmarsund {

std::vector<std::optional<AnnualFigures>> AnnualFiguresOfSizes(const Selection& selection, const SizeEvaluation& sizes,
                                                               const WeatherYear& weather,
                                                               const AnnualSizesProgress& progress)
{
    // The air of every suitable size whose selection is calculated. On the calling thread: the
    // selection's checks and messages use the program's texts.
    std::vector<std::size_t> rows;
    std::vector<AnnualAir> airs;
    for (std::size_t i = 0; i < sizes.rows.size(); ++i) {
        const SizeEvaluationRow& row = sizes.rows[i];
        if (!row.suitable) continue;
        Selection sized = selection;
        sized.height = row.height;
        sized.width = row.width;
        sized.diameter = row.diameter;
        try {
            airs.push_back(AnnualAirOf(CalculateSelection(sized)));
            rows.push_back(i);
        } catch (const SelectionNotCalculated&) {
            // a size the checks refuse has no year
        }
    }
    const auto years = AnnualFiguresOfAirs(airs, selection.annual.value_or(AnnualInputs{}), weather, progress);
    std::vector<std::optional<AnnualFigures>> figures(sizes.rows.size());
    for (std::size_t j = 0; j < rows.size(); ++j) figures[rows[j]] = years[j];
    return figures;
}

} // namespace velmarsund
