#pragma once
// What the engineer asks of a rotor before one is chosen: the series and matrix types allowed, the
// opening the housing must fit, and the figures the rotor must reach at the design points. A
// field that is not set asks nothing. Plain C++.

#include <cstdint>
#include <optional>
#include <vector>

namespace velmarsund {

struct RotorRequirements {
    std::vector<int> series;      // housing series indices allowed; empty: every series
    std::vector<int> matrixTypes; // MatrixTypeCode values allowed; empty: every type
    std::optional<std::int64_t> maxHeight; // housing, mm
    std::optional<std::int64_t> maxWidth;  // housing, mm
    std::optional<double> minTempEff;      // %, EN 308, winter supply side
    std::optional<double> minHumEff;       // %, EN 308, winter supply side
    bool erp2018 = false;                  // the balanced efficiency the data sheet marks "2018 ready"
    std::optional<int> worstClass;         // 1 .. 6: the worst heat-recovery class accepted (H1 best)
    std::optional<double> maxPressureDrop; // Pa at actual density, each side, each season calculated
    std::optional<double> maxFaceVelocity; // m/s, each side, each season calculated
    bool noFrost = false;                  // no frost risk at the winter design point
    std::optional<double> minCoolingRecovered; // kW of total cooling recovered in the summer case

    bool operator==(const RotorRequirements&) const = default;
};

} // namespace velmarsund
