#pragma once
// rotorcalc's "find": a selection with its requirements in, every candidate of the catalogue out,
// ranked, with the figures of the search at full precision. It calculates through the selection
// document (Qt Core), so it lives apart from the other modes and the program registers it.

#include "modes.h"
#include "rotor_search.h"

namespace velmarsund::rotorcalc {

// Adds "find" to the modes.
void RegisterFindMode();

Json RunFindMode(const RequestReader& request);

// One candidate as "find" answers it.
Json FoundRotorJson(const FoundRotor& found, const AnnualInputs& inputs);

} // namespace velmarsund::rotorcalc
