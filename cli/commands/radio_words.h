// What the radio commands (`wave`, `antenna`, `eirp`, `link`, and `noise` for its bandwidth)
// share in reading their words: a frequency or a distance with the unit written after its
// number, and a power's unit.
//
//   FrequencyEntry("2.4GHz") == {"2.4", kGigahertz}     FrequencyEntry("100") == {"100", kHertz}
//   DistanceEntry("300cm") == {"300", kCentimeter}      DistanceEntry("3") == {"3", kMeter}
//   ReadPowerUnit(context, "dbm") gives UsageError{"...dbm: did you mean dBm?"}
#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "arithmetic/level_units.h"
#include "calculators/memory_panels.h"
#include "cli/command_line.h"

namespace ombrix::cli {

// A frequency entry: its number, in the unit written after it, Hz where none is.
EntryInUnit FrequencyEntry(std::string_view word);
// A distance entry: its number, in the unit written after it, m where none is.
EntryInUnit DistanceEntry(std::string_view word);

// The names of the units, as the help lists them: "Hz, kHz, MHz or GHz", "mm, cm, m or km".
std::string FrequencyUnitList();
std::string LengthUnitList();

// The unit of power `word` names, dBm, dBW, mW or W, or the usage error that says why it names
// none; `context` begins the message. Needs InitLevelUnits.
std::variant<LevelUnit, UsageError> ReadPowerUnit(const std::string& context,
                                                  const std::string& word);

}  // namespace ombrix::cli
