#pragma once
// The rotor calculation of a filled rotor record as the "rotor" mode runs it: Calculate or Update,
// then the energy class. The JSON mode and the library's typed call share it, so both give the
// same bits.

namespace velmarsund {
class TDatenRWT;
}

namespace velmarsund::rotorcalc {

// Runs the record; returns true when the energy class was asked for and failed arithmetically
// (the record's class fields then stay as they were). Other faults reach the caller.
bool RunRotorRecord(TDatenRWT& record, bool update, bool energyClass);

} // namespace velmarsund::rotorcalc
