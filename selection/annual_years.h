#pragma once
// Many years side by side: the year of each air, each on its own copies, spread over the
// machine's cores. The preselection's sizes and the search for a rotor both run their years here.

#include "annual_energy.h"

#include <functional>
#include <optional>
#include <vector>

namespace velmarsund {

// Told how many of the years are done; returns false to stop: the years not yet begun are left
// out. Called on the calling thread.
using AnnualYearsProgress = std::function<bool(int done, int total)>;

// The year of each air under `inputs`, in its order: none for a year left out on a stop or one
// that an arithmetic fault outside an hour's record ended.
std::vector<std::optional<AnnualFigures>> AnnualFiguresOfAirs(const std::vector<AnnualAir>& airs,
                                                              const AnnualInputs& inputs, const WeatherYear& weather,
                                                              const AnnualYearsProgress& progress = {});

} // namespace velmarsund
