// The command line of `ombrix`, read with CLI11: which calculator to run on which entries, a
// request for the help or the version, or the one-line reason why the words say neither.
//
//   {"level", "-10", "dBm", "--impedance", "75"}  gives LevelRequest{kDbm, "75", "-10", kText}
//   {"gain", "1", "2", "--format=json"}           gives GainRequest{"1", "2", kJson}
//   {"level", "--", "-e5", "dBmW"}                gives LevelRequest{kDbm, "50", "-e5"}
//   {"level", "1", "MW"}                          gives UsageError{"ombrix level: MW: did you mean
//   mW?"}
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "arithmetic/level_units.h"
#include "arithmetic/reflection_conversion.h"
#include "cli/output_formats.h"

namespace ombrix::cli {

// The words that name the reflection input kinds, in the order of ReflectionInput; any case.
inline constexpr std::array<std::string_view, kReflectionInputCount> kReflectionKindNames{
    "vswr", "coef", "rl"};

// The entry that stands for "one entry per line of standard input".
inline constexpr std::string_view kStandardInput = "-";

struct HelpRequest {};
struct VersionRequest {};
struct LevelRequest {
  LevelUnit unit;
  std::string impedance;
  std::string value;
  OutputFormat format = OutputFormat::kText;
};
struct GainRequest {
  std::string inputVoltage;
  std::string outputVoltage;
  OutputFormat format = OutputFormat::kText;
};
struct ReflectionRequest {
  ReflectionInput inputKind;
  std::string value;
  OutputFormat format = OutputFormat::kText;
};
struct UsageError {
  std::string problem;  // one line, naming the word at fault
};

using CommandLine = std::variant<HelpRequest, VersionRequest, LevelRequest, GainRequest,
                                 ReflectionRequest, UsageError>;

// Reads the arguments after the program's name. Needs InitLevelUnits.
CommandLine ReadCommandLine(std::span<const std::string_view> arguments);

// The text of --help.
std::string HelpText();

// The longest line a batch reads; a longer one is refused.
inline constexpr std::size_t kLongestLine = 1 << 20;

}  // namespace ombrix::cli
