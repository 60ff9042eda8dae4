#include "pareto_frontier.h"

#include <algorithm>
#include <numeric>

namespace velmarsund {
namespace {

bool Dominates(const FrontierPoint& a, const FrontierPoint& b)
{
    const bool noWorse = a.efficiency >= b.efficiency && a.pressureDrop <= b.pressureDrop && a.weight <= b.weight;
    const bool better = a.efficiency > b.efficiency || a.pressureDrop < b.pressureDrop || a.weight < b.weight;
    return noWorse && better;
}

} // namespace

std::vector<bool> ParetoFrontier(const std::vector<FrontierPoint>& points)
{
    // By efficiency, best first: a point can only be beaten by one before it or by one as efficient.
    std::vector<std::size_t> order(points.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return points[a].efficiency > points[b].efficiency; });
    std::vector<bool> marks(points.size(), false);
    std::vector<std::size_t> front; // the marked points so far
    for (std::size_t k = 0; k < order.size(); ++k) {
        const FrontierPoint& p = points[order[k]];
        bool beaten = false;
        for (std::size_t f : front) beaten = beaten || Dominates(points[f], p);
        // Points as efficient as this one come later in the order too.
        for (std::size_t j = k + 1; j < order.size() && points[order[j]].efficiency == p.efficiency && !beaten; ++j)
            beaten = Dominates(points[order[j]], p);
        if (beaten) continue;
        marks[order[k]] = true;
        front.push_back(order[k]);
    }
    return marks;
}

} // namespace velmarsund
