// The command line of `ombrix`, read with CLI11: which calculator to run on which entries, a
// request for the help or the version, or the one-line reason why the words say neither.
//
//   {"level", "-10", "dBm", "--impedance", "75"}  gives LevelRequest{kDbm, "75", "-10"}
//   {"level", "-70", "dBm", "--gain", "30"}       gives LevelGainRequest{kDbm, "50", "-70", "30"}
//   {"reflect", "ml", "3", "--digits", "4"}       gives ReflectionRequest{kMismatchLossInput, "3",
//                                                 six rows, 4 significant digits}
//   {"gain", "1", "2", "--format=json"}           gives GainRequest{"1", "2", {window's, kJson}}
//   {"level", "--", "-e5", "dBmW"}                gives LevelRequest{kDbm, "50", "-e5"}
//   {"level", "1", "MW"}                          gives UsageError{"ombrix level: MW: did you mean
//   mW?"}
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "arithmetic/level_units.h"
#include "arithmetic/number_text.h"
#include "arithmetic/reflection_conversion.h"
#include "calculators/field_calculator.h"
#include "cli/output_formats.h"

namespace ombrix::cli {

// The words that name the reflection input kinds, in the order of ReflectionInput; any case.
inline constexpr std::array<std::string_view, kAllReflectionInputCount> kReflectionKindNames{
    "vswr", "coef", "rl", "ml", "reflected", "transmitted"};

// The entry that stands for "one entry per line of standard input".
inline constexpr std::string_view kStandardInput = "-";

struct HelpRequest {
  std::string command;  // the command whose help is asked for; empty for the whole program's
};
struct VersionRequest {};
// How a request's results are written: the number format of their texts, the window's unless
// --digits is given, and the output format.
struct Presentation {
  ResultFormat numbers;
  OutputFormat format = OutputFormat::kText;
};

struct LevelRequest {
  LevelUnit unit;
  std::string impedance;
  std::string value;
  Presentation presentation;
};
struct LevelGainRequest {
  LevelUnit unit;
  std::string impedance;
  std::string value;
  std::string gain;  // dB
  Presentation presentation;
};
struct GainRequest {
  std::string inputVoltage;
  std::string outputVoltage;
  Presentation presentation;
};
struct ReflectionRequest {
  ReflectionInput inputKind;
  std::string value;
  int rowCount;  // the window's four rows, or all six
  Presentation presentation;
};
struct LoadRequest {
  std::string resistance;
  std::optional<std::string> reactance;  // none: 0, and a batch line holds R alone
  std::string lineImpedance;
  Presentation presentation;
};
struct MismatchRequest {
  ReflectionInput inputKind;  // kVswrInput or kCoefficientInput
  std::string source;
  std::string load;
  Presentation presentation;
};
struct LevelSumRequest {
  std::vector<LevelUnit> units;
  std::vector<std::string> values;  // one per unit
  std::string impedance;
  Presentation presentation;
};
struct FieldRequest {
  FieldSource source;
  int unit;  // a FieldUnit, or for a reading a LevelUnit
  std::string value;
  std::string waveImpedance;
  // A reading's: antenna factor, cable loss and preamplifier gain in dB, its impedance.
  std::string antennaFactor;
  std::string cableLoss;
  std::string preampGain;
  std::string impedance;
  Presentation presentation;
};
struct UsageError {
  std::string problem;  // one line, naming the word at fault
};

using CommandLine = std::variant<HelpRequest, VersionRequest, LevelRequest, LevelGainRequest,
                                 GainRequest, ReflectionRequest, LoadRequest, MismatchRequest,
                                 LevelSumRequest, FieldRequest, UsageError>;

// Reads the arguments after the program's name. Needs InitLevelUnits.
CommandLine ReadCommandLine(std::span<const std::string_view> arguments);

// The longest line a batch reads; a longer one is refused.
inline constexpr std::size_t kLongestLine = 1 << 20;

}  // namespace ombrix::cli
