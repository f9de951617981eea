// The help texts of `ombrix`: the whole program's, and each command's own usage, options and
// example, made from one description per command.
//
//   HelpText() begins "Usage: ombrix level VALUE UNIT [--impedance Z] [--gain DB]\n"
//   CommandHelpText("gain") begins "Usage: ombrix gain VIN VOUT [--digits N] [--format FORMAT]"
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace ombrix::cli {

inline constexpr std::array<std::string_view, 7> kCommandNames{
    "level", "gain", "reflect", "load", "mismatch", "sum", "field"};

// The text of --help. Needs InitLevelUnits.
std::string HelpText();

// The text of `ombrix COMMAND --help`, for one of kCommandNames. Needs InitLevelUnits.
std::string CommandHelpText(std::string_view command);

}  // namespace ombrix::cli
