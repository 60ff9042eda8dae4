#include "modes.h"

#include <array>
#include <vector>

namespace velmarsund::rotorcalc {
namespace {

// The modes registered; written at the start of a program only, before any request runs.
std::vector<Mode>& Registered()
{
    static std::vector<Mode> modes;
    return modes;
}

} // namespace

const Mode* FindMode(std::string_view name)
{
    static constexpr std::array<Mode, 7> kModes{{
        {"rotor", &RunRotorMode},
        {"air", &RunAirMode},
        {"geometry", &RunGeometryMode},
        {"weight", &RunWeightMode},
        {"leakage", &RunLeakageMode},
        {"sizes", &RunSizesMode},
        {"annual", &RunAnnualMode},
    }};
    for (const Mode& m : kModes)
        if (m.name == name) return &m;
    for (const Mode& m : Registered())
        if (m.name == name) return &m;
    return nullptr;
}

void RegisterMode(const Mode& mode)
{
    if (!FindMode(mode.name)) Registered().push_back(mode);
}

} // namespace velmarsund::rotorcalc
