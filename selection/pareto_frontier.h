#pragma once
// The candidates no other beats at once on efficiency, pressure drop and weight: the real choices.
// Plain C++.

#include <vector>

namespace velmarsund {

struct FrontierPoint {
    double efficiency = 0;   // higher is better
    double pressureDrop = 0; // lower is better
    double weight = 0;       // lower is better
};

// One mark per point: true when no other point is at least as good in all three figures and
// better in one. Points alike in all three are all marked (or none).
std::vector<bool> ParetoFrontier(const std::vector<FrontierPoint>& points);

} // namespace velmarsund
