// A level after a gain stage: G dB added to a decibel level, a voltage or current multiplied
// by 10^(G/20), a power by 10^(G/10); a loss is a negative gain.
//
//   −70 dBm + 30 dB = −40 dBm, at 75 ohms 68.75 dBuV         1 mV + 20 dB = 10 mV
#pragma once

#include "arithmetic/level_conversion.h"

namespace ombrix {

// The level after the stage, in its own unit and in extended precision. Raises the failure
// of the failing step.
long double LevelAfterGain(int unit, long double value, long double gainDb);

// The level after the stage in each of the 18 units at `impedance`; every row is nothing
// where the level after the stage itself fails, and a decibel row of a level of 0 is −∞.
LevelRowValues LevelAfterGainRows(int unit, double value, double gainDb, double impedance);

}  // namespace ombrix
