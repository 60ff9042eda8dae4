/*
 * Runs Update or Calculate on the record, then the optional energy class, returning true only for
 * an arithmetic failure of the class step.
 */
#include "rotor_run.h"

#include "daten_rwt.h"
#include "math_error.h"

namespace velmarsund::rotorcalc {

bool RunRotorRecord(TDatenRWT& r, bool update, bool energyClass)
{
    if (update)
        r.Update();
    else
        r.Calculate();
    if (!energyClass) return false;
    try {
        r.CalcEnergyClass('.');
    } catch (const MathError&) {
        return true;
    }
    return false;
}

} // namespace velmarsund::rotorcalc
