#include "cli/command_help.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <vector>

#include "arithmetic/level_units.h"
#include "cli/command_line.h"
#include "cli/field_unit_names.h"
#include "cli/unit_names.h"

namespace ombrix::cli {
namespace {

struct OptionHelp {
  std::string_view word;  // with its value's name
  std::string_view meaning;
};

// What the help says of one command. The lines of the description are given without
// indentation.
struct CommandHelp {
  std::string_view name;
  // The words after "ombrix ", one line each; a further line is aligned as if it followed
  // "ombrix " too.
  std::vector<std::string> usage;
  std::vector<std::string> description;
  std::vector<OptionHelp> options;  // its own, before those every command takes
  std::string_view example;
  std::string_view batch;  // how its entries come from standard input
};

std::string UnitList() {
  std::string units;
  for (int unit = 0; unit < LevelUnitNames.Count(); ++unit) {
    units += (unit == 0 ? "" : " ") + LevelUnitNames.Name(unit);
  }
  return units;
}

// "dBuV dBµV = dBuv, ...": the aliases of each unit in turn.
std::string AliasList() {
  std::string aliases;
  const std::span<const UnitAlias> all = UnitAliases();
  for (std::size_t i = 0; i < all.size(); ++i) {
    aliases += all[i].spelling;
    const bool lastOfUnit = i + 1 == all.size() || all[i + 1].unit != all[i].unit;
    if (lastOfUnit) aliases += " = " + LevelUnitNames.Name(all[i].unit);
    if (i + 1 < all.size()) aliases += lastOfUnit ? ", " : " ";
  }
  return aliases;
}

std::vector<std::string> LevelUnitLines() {
  return {"UNIT is one of: " + UnitList(), "written exactly so; also " + AliasList(),
          "(a \u00B5 may also be the Greek letter mu)."};
}

constexpr OptionHelp kImpedanceOption{"--impedance Z", "the reference impedance in ohms (50)"};

std::vector<CommandHelp> Commands() {
  std::vector<std::string> level{
      "VALUE in UNIT, in all 18 units at the impedance Z in ohms (default 50);",
      "with --gain, after a stage of DB decibels (negative for a loss)."};
  std::ranges::move(LevelUnitLines(), std::back_inserter(level));
  std::vector<std::string> sum{"the total power of uncorrelated levels, in all 18 units at Z."};
  std::ranges::move(LevelUnitLines(), std::back_inserter(sum));
  return {
      {"level",
       {"level VALUE UNIT [--impedance Z] [--gain DB]"},
       std::move(level),
       {kImpedanceOption, {"--gain DB", "the gain of a stage in dB, negative for a loss"}},
       "ombrix level -70 dBm --gain 30 --impedance 75",
       "A VALUE of - reads one VALUE per line of standard input."},
      {"gain",
       {"gain VIN VOUT"},
       {"the linear, voltage and power gain of VOUT over VIN."},
       {},
       "ombrix gain 1 2",
       "VIN VOUT of - - read a pair per line of standard input, separated by blanks or tabs."},
      {"reflect",
       {"reflect vswr|coef|rl|ml|reflected|transmitted VALUE [--all]"},
       {"VSWR, reflection coefficient, return loss and mismatch loss of a VSWR,",
        "a reflection coefficient, a return loss or mismatch loss in dB, or the",
        "reflected or transmitted power in %; with --all or the last three kinds",
        "also the reflected and transmitted power."},
       {{"--all", "also the reflected and transmitted power"}},
       "ombrix reflect vswr 1.5 --all",
       "A VALUE of - reads one VALUE per line of standard input."},
      {"load",
       {"load R [X] [--impedance Z0]"},
       {"the reflection of a load of R + jX ohms (X default 0) on a line of Z0",
        "ohms (default 50): |reflection coefficient|, its angle in degrees, VSWR,",
        "return loss, mismatch loss, reflected and transmitted power."},
       {{"--impedance Z0", "the line impedance in ohms (50)"}},
       "ombrix load 50 50",
       "An R of - reads one R per line of standard input; R X of - - a pair per line."},
      {"mismatch",
       {"mismatch A B [--coef]"},
       {"the largest and smallest level change in dB that a source and a load of",
        "VSWR A and B (reflection coefficients with --coef) can cause."},
       {{"--coef", "A and B are reflection coefficients, not VSWRs"}},
       "ombrix mismatch 1.5 2",
       "A B of - - read a pair per line of standard input, separated by blanks or tabs."},
      {"sum",
       {"sum VALUE UNIT [VALUE UNIT ...] [--impedance Z]"},
       std::move(sum),
       {kImpedanceOption},
       "ombrix sum 0 dBm 0 dBm",
       "A - for each VALUE reads a row of values per line of standard input."},
      {"field",
       {"field VALUE UNIT [--af DB] [--cable DB] [--gain DB] [--impedance Z]", "      [--z0 OHMS]"},
       {"a plane wave's field in the ten field units", FieldUnitList(),
        "(also with \u00B5 and \u00B2). UNIT is one of them, or one of the 18 level",
        "units for a receiver reading at Z: field [dBuV/m] = reading [dBuV] + DB of",
        "--af (the antenna factor, then required) + --cable - --gain.",
        "H = E / Z0, B = mu0 H, S = E^2 / Z0 with mu0 = 1.25663706212e-6 H/m and",
        "Z0 = mu0 c = 376.730313668 ohms unless --z0 gives another."},
       {{"--af DB", "a reading's antenna factor in dB/m"},
        {"--cable DB", "a reading's cable loss in dB (0)"},
        {"--gain DB", "a reading's preamplifier gain in dB (0)"},
        {"--impedance Z", "a reading's reference impedance in ohms (50)"},
        {"--z0 OHMS", "the wave impedance in ohms (376.730313668)"}},
       "ombrix field 10 V/m",
       "A VALUE of - reads one VALUE per line of standard input."},
  };
}

constexpr std::array<OptionHelp, 3> kCommonOptions{{
    {"--digits N", "each number with N significant digits (1 to 17)"},
    {"--format FORMAT", "text (the default), tsv, csv or json"},
    {"-h, --help", "this help"},
}};

constexpr std::string_view kUsageStart = "Usage: ombrix ";

constexpr std::string_view kExitStatus =
    "Exit status: 0 done, 2 an entry was refused, 3 a floating-point failure,\n"
    "64 a usage error, 74 a read or write error.\n";

// The lines, each after `indent` blanks, the first after `first` instead.
std::string Indented(std::span<const std::string> lines, std::string_view first,
                     std::size_t indent) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    text += i == 0 ? std::string(first) : std::string(indent, ' ');
    text += lines[i] + '\n';
  }
  return text;
}

std::string OptionLine(const OptionHelp& option) {
  constexpr std::size_t kMeaningColumn = 19;
  std::string line = "  " + std::string(option.word);
  line.resize(std::max(kMeaningColumn, line.size() + 1), ' ');
  return line + std::string(option.meaning) + '\n';
}

}  // namespace

std::string HelpText() {
  const std::vector<CommandHelp> commands = Commands();
  std::string text;
  for (const CommandHelp& command : commands) {
    text += Indented(command.usage, &command == &commands.front() ? kUsageStart : "       ombrix ",
                     kUsageStart.size());
  }
  text +=
      "       ombrix --help | --version | COMMAND --help\n"
      "Every command also takes --digits N, each number with N significant digits (1 to 17)\n"
      "instead of the window's format, and --format FORMAT (text, tsv, csv or json).\n"
      "\n"
      "Prints the texts the calculator's result fields show, one per line.\n";
  for (const CommandHelp& command : commands) {
    std::vector<std::string> lines = command.description;
    lines.emplace_back(command.example);
    std::string first = "  " + std::string(command.name);
    first.resize(11, ' ');
    text += Indented(lines, first, 11);
  }
  return text +
         "A VALUE of - (for gain and mismatch: - -, for load: - or - -, for sum: - for each\n"
         "VALUE) reads one entry (a pair, a row) per line of standard input and prints one\n"
         "line of results per line, separated by tabs. A line longer than " +
         std::to_string(kLongestLine) +
         " bytes is\n"
         "refused, and the batch goes on.\n"
         "--format tsv or csv writes a header row, then one row per entry (per line);\n"
         "json writes one object per entry (per line); text, the default, as above.\n"
         "A decimal comma reads as a point. An entry may begin with a sign; a word -- ends\n"
         "the options, and every word after it is an entry.\n" +
         std::string(kExitStatus);
}

std::string CommandHelpText(std::string_view name) {
  const std::vector<CommandHelp> commands = Commands();
  const auto command = std::ranges::find(commands, name, &CommandHelp::name);
  std::string text = Indented(command->usage, kUsageStart, kUsageStart.size());
  text.insert(text.size() - 1, " [--digits N] [--format FORMAT]");
  text += '\n' + Indented(command->description, "", 0) + "\nOptions:\n";
  for (const OptionHelp& option : command->options)
    text += OptionLine(option);
  for (const OptionHelp& option : kCommonOptions)
    text += OptionLine(option);
  return text + "\nExample:\n  " + std::string(command->example) + "\n\n" +
         std::string(command->batch) +
         "\nA decimal comma reads as a point; a word -- ends the options.\n" +
         std::string(kExitStatus);
}

}  // namespace ombrix::cli
