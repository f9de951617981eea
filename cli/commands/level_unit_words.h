// What the commands that read levels (`level`, `sum`) share: reading a level unit, the help's
// lines on the units and its impedance option, and the results in all 18 units.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "arithmetic/level_units.h"
#include "cli/command_help.h"
#include "cli/command_line.h"
#include "cli/evaluation_record.h"

namespace ombrix::cli {

// The level unit `word` names, or the usage error that says why it names none; `context`
// begins the message.
std::variant<LevelUnit, UsageError> ReadLevelUnit(const std::string& context,
                                                  const std::string& word);

// The help's lines on which words name a level unit. Needs InitLevelUnits.
std::vector<std::string> LevelUnitLines();

inline constexpr OptionHelp kImpedanceOption{"--impedance Z",
                                             "the reference impedance in ohms (50)"};

// A level in each unit, as the level calculators name their rows. Needs InitLevelUnits.
const std::vector<Quantity>& LevelRowQuantities();

}  // namespace ombrix::cli
