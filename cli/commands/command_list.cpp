/*
 * Collects one newly made object for each subcommand, seventeen in all, each from its own factory.
 * The order of the pushes is the only ordering, so moving a line moves that command in the help.
 * Adding a command means adding its header include and one push here.
 */
#include "cli/commands/command_list.h"

#include "cli/commands/antenna_command.h"
#include "cli/commands/cascade_command.h"
#include "cli/commands/eirp_command.h"
#include "cli/commands/field_command.h"
#include "cli/commands/gain_command.h"
#include "cli/commands/level_command.h"
#include "cli/commands/limits_command.h"
#include "cli/commands/link_command.h"
#include "cli/commands/load_command.h"
#include "cli/commands/mismatch_command.h"
#include "cli/commands/noise_command.h"
#include "cli/commands/pad_command.h"
#include "cli/commands/reflect_command.h"
#include "cli/commands/scan_command.h"
#include "cli/commands/sparam_command.h"
#include "cli/commands/sum_command.h"
#include "cli/commands/wave_command.h"

namespace ombrix::cli {

// Each call builds new command objects owned by the returned vector, so two lists never share a
// command's fields.
std::vector<std::unique_ptr<Subcommand>> MakeSubcommands() {
  std::vector<std::unique_ptr<Subcommand>> commands;
  commands.push_back(MakeLevelCommand());
  commands.push_back(MakeGainCommand());
  commands.push_back(MakeReflectCommand());
  commands.push_back(MakeLoadCommand());
  commands.push_back(MakeMismatchCommand());
  commands.push_back(MakeSumCommand());
  commands.push_back(MakeFieldCommand());
  commands.push_back(MakeWaveCommand());
  commands.push_back(MakeAntennaCommand());
  commands.push_back(MakeEirpCommand());
  commands.push_back(MakeLinkCommand());
  commands.push_back(MakeNoiseCommand());
  commands.push_back(MakeCascadeCommand());
  commands.push_back(MakePadCommand());
  commands.push_back(MakeSparamCommand());
  commands.push_back(MakeScanCommand());
  commands.push_back(MakeLimitsCommand());
  return commands;
}

}  // namespace ombrix::cli
