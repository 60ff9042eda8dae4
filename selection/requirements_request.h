#pragma once
// The requirements block of a selection and a request ("Requirements"). Plain C++.

#include "request_reader.h"
#include "rotor_requirements.h"

namespace velmarsund::request {

// The fields of the requirements block.
inline constexpr std::string_view kRequirementsFields[] = {
    "Series",   "MatrixTypes",     "MaxHeight",       "MaxWidth", "MinTempEff",         "MinHumEff",
    "Erp2018",  "WorstClass",      "MaxPressureDrop", "MaxFaceVelocity", "NoFrost", "MinCoolingRecovered"};

// Reads and checks the block (`where` is "Requirements."); `summerShown` tells whether the
// selection calculates a summer case, without which no cooling can be asked for. Raises
// RequestError naming the field.
RotorRequirements ReadRequirements(const RequestReader& requirements, bool summerShown);

// The block as a selection file stores it: the fields that are set.
Json RequirementsJson(const RotorRequirements& requirements);

// "H1" .. "H6" for a class 1 .. 6.
std::string ClassName(int heatRecoveryClass);

} // namespace velmarsund::request
