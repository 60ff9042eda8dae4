// The frontier on a hand-made set: a point is marked unless another is at least as good in all
// three figures and better in one.

#include "pareto_frontier.h"

#include <gtest/gtest.h>

namespace velmarsund {
namespace {

TEST(ParetoFrontier, MarksWhatNothingBeatsAtOnce) {
    // efficiency (higher better), pressure drop, weight (lower better)
    const std::vector<FrontierPoint> points{
        {80, 150, 400}, // 0: the most efficient
        {75, 100, 350}, // 1: less efficient, but lower drop and lighter
        {75, 120, 350}, // 2: beaten by 1 on the drop alone
        {70, 100, 300}, // 3: the lightest
        {70, 100, 300}, // 4: alike to 3: neither beats the other
        {79, 150, 400}, // 5: beaten by 0 on efficiency alone
        {60, 90, 500},  // 6: the lowest drop, though worst otherwise
        {60, 90, 501},  // 7: beaten by 6 on weight alone
        {80, 150, 401}, // 8: as efficient as 0, heavier: beaten by 0
    };
    const std::vector<bool> expected{true, true, false, true, true, false, true, false, false};
    EXPECT_EQ(ParetoFrontier(points), expected);

    // The order of the points does not matter.
    std::vector<FrontierPoint> reversed(points.rbegin(), points.rend());
    std::vector<bool> expectedReversed(expected.rbegin(), expected.rend());
    EXPECT_EQ(ParetoFrontier(reversed), expectedReversed);

    EXPECT_TRUE(ParetoFrontier({}).empty());
    EXPECT_EQ(ParetoFrontier({{50, 50, 50}}), std::vector<bool>{true});
}

} // namespace
} // namespace velmarsund
