#include "cli/command_line.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include <CLI/CLI.hpp>

#include "cli/message_text.h"
#include "cli/unit_names.h"

namespace ombrix::cli {
namespace {

constexpr std::array<std::string_view, 3> kCommandNames{"level", "gain", "reflect"};

// A word of the command line as a message shows it.
std::string Shown(std::string_view word) {
  return ShownText(word, word.size());
}

bool IsAsciiLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// An option is written "--name" or "--name=value", the name beginning with a letter. Every
// other word of a command is an entry, which may begin with a sign: "-e5", "-.5", "--1".
bool IsOptionWord(std::string_view word) {
  return word.size() > 2 && word.starts_with("--") && IsAsciiLetter(word[2]);
}

bool TakesNextWord(const CLI::App& command, std::string_view optionWord) {
  if (optionWord.find('=') != std::string_view::npos) return false;
  const CLI::Option* option = command.get_option_no_throw(std::string(optionWord));
  return option != nullptr && option->get_items_expected_min() > 0;
}

// CLI11 takes a word that begins with "-" and a letter or a "." for an option, so a command's
// words are handed to it as its options, then "--", then its entries in their order. An
// option that takes a value takes the next word with it, whatever that is; the user's own
// "--" ends the options.
std::vector<std::string> OptionsBeforeEntries(std::span<const std::string_view> words,
                                              const CLI::App& command) {
  std::vector<std::string> options;
  std::vector<std::string> entries;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (!optionsEnded && words[i] == "--") {
      optionsEnded = true;
    } else if (optionsEnded || !IsOptionWord(words[i])) {
      entries.emplace_back(words[i]);
    } else {
      options.emplace_back(words[i]);
      if (TakesNextWord(command, words[i])) {
        if (i + 1 == words.size()) return options;  // CLI11 reports the missing value
        options.emplace_back(words[++i]);
      }
    }
  }
  options.emplace_back("--");
  options.insert(options.end(), entries.begin(), entries.end());
  return options;
}

std::string AsciiLowercase(std::string_view word) {
  std::string lower(word);
  std::ranges::transform(lower, lower.begin(), [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  });
  return lower;
}

std::optional<ReflectionInput> FindReflectionInput(std::string_view word) {
  const auto found = std::ranges::find(kReflectionKindNames, AsciiLowercase(word));
  if (found == kReflectionKindNames.end()) return std::nullopt;
  return static_cast<ReflectionInput>(found - kReflectionKindNames.begin());
}

// The three commands as CLI11 reads them, and the words it reads into.
class Parser {
 public:
  Parser() {
    app_.set_help_flag("--help");
    app_.allow_extras();  // reported in this program's words, see UnknownWord
    app_.add_flag("--version", version_);

    level_->allow_extras();
    level_->add_option("VALUE", value_)->required();
    level_->add_option("UNIT", unit_)->required();
    level_->add_option("--impedance", impedance_)
        ->type_name("Z")
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    gain_->allow_extras();
    gain_->add_option("VIN", inputVoltage_)->required();
    gain_->add_option("VOUT", outputVoltage_)->required();
    reflect_->allow_extras();
    reflect_->add_option("KIND", kind_)->required();
    reflect_->add_option("VALUE", value_)->required();
    for (CLI::App* command : {level_, gain_, reflect_}) {
      command->add_option("--format", format_)
          ->type_name("FORMAT")
          ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
      command->add_option("surplus", surplus_);
    }
  }

  CommandLine Read(std::span<const std::string_view> arguments);

 private:
  CommandLine ReadCommand(const CLI::App& command);
  std::optional<std::string> UnknownWord() const;

  CLI::App app_{"", "ombrix"};
  CLI::App* level_ = app_.add_subcommand("level");
  CLI::App* gain_ = app_.add_subcommand("gain");
  CLI::App* reflect_ = app_.add_subcommand("reflect");
  bool version_ = false;
  std::string value_;
  std::string unit_;
  std::string impedance_ = "50";
  std::string inputVoltage_;
  std::string outputVoltage_;
  std::string kind_;
  std::string format_ = "text";
  std::vector<std::string> surplus_;
};

CommandLine Parser::Read(std::span<const std::string_view> arguments) {
  const auto named = std::ranges::find_if(arguments, [](std::string_view word) {
    return std::ranges::find(kCommandNames, word) != kCommandNames.end();
  });
  std::vector<std::string> words(arguments.begin(), named);
  std::string context = "ombrix";
  if (named != arguments.end()) {
    const CLI::App& command = *app_.get_subcommand(std::string(*named));
    words.emplace_back(*named);
    std::ranges::move(OptionsBeforeEntries({named + 1, arguments.end()}, command),
                      std::back_inserter(words));
    context += ' ' + command.get_name();
  }
  std::ranges::reverse(words);  // CLI11 takes the words last first
  try {
    app_.parse(words);
  } catch (const CLI::CallForHelp&) {
    return HelpRequest{};
  } catch (const CLI::ParseError& error) {
    return UsageError{context + ": " + error.what()};
  }
  if (const std::optional<std::string> unknown = UnknownWord()) return UsageError{*unknown};
  if (version_) return VersionRequest{};
  for (const CLI::App* command : {level_, gain_, reflect_}) {
    if (command->parsed()) return ReadCommand(*command);
  }
  return UsageError{"ombrix: missing command: level, gain or reflect"};
}

// The first word that names no command and no option, or nullopt.
std::optional<std::string> Parser::UnknownWord() const {
  const std::vector<std::string> before = app_.remaining(false);
  if (!before.empty()) {
    const bool looksLikeOption = before.front().starts_with('-');
    return "ombrix: " + Shown(before.front()) +
           (looksLikeOption ? ": unknown option" : ": unknown command");
  }
  for (const CLI::App* command : {level_, gain_, reflect_}) {
    // What CLI11 leaves over ahead of the "--" before the entries are unknown options.
    const std::vector<std::string> left = command->remaining();
    if (!left.empty() && left.front() != "--") {
      return "ombrix " + command->get_name() + ": " + Shown(left.front()) + ": unknown option";
    }
  }
  return std::nullopt;
}

CommandLine Parser::ReadCommand(const CLI::App& command) {
  const std::string context = "ombrix " + command.get_name() + ": ";
  if (!surplus_.empty())
    return UsageError{context + Shown(surplus_.front()) + ": one word too many"};
  const std::optional<OutputFormat> format = FindOutputFormat(format_);
  if (!format) {
    return UsageError{context + Shown(format_) +
                      ": unknown format, expected text, tsv, csv or json"};
  }
  if (&command == level_) {
    if (const std::optional<LevelUnit> unit = FindLevelUnit(unit_)) {
      return LevelRequest{*unit, impedance_, value_, *format};
    }
    if (const std::optional<std::string> meant = UnitDifferingInCase(unit_)) {
      return UsageError{context + Shown(unit_) + ": did you mean " + *meant + "?"};
    }
    return UsageError{context + Shown(unit_) + ": unknown unit"};
  }
  if (&command == gain_) {
    if ((inputVoltage_ == kStandardInput) != (outputVoltage_ == kStandardInput)) {
      const std::string& single = inputVoltage_ == kStandardInput ? outputVoltage_ : inputVoltage_;
      return UsageError{context + Shown(single) +
                        ": a batch reads both VIN and VOUT from standard input, as - -"};
    }
    return GainRequest{inputVoltage_, outputVoltage_, *format};
  }
  if (const std::optional<ReflectionInput> kind = FindReflectionInput(kind_)) {
    return ReflectionRequest{*kind, value_, *format};
  }
  return UsageError{context + Shown(kind_) + ": unknown kind, expected vswr, coef or rl"};
}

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

}  // namespace

CommandLine ReadCommandLine(std::span<const std::string_view> arguments) {
  return Parser().Read(arguments);
}

std::string HelpText() {
  return "Usage: ombrix level VALUE UNIT [--impedance Z] [--format FORMAT]\n"
         "       ombrix gain VIN VOUT [--format FORMAT]\n"
         "       ombrix reflect vswr|coef|rl VALUE [--format FORMAT]\n"
         "       ombrix --help | --version\n"
         "\n"
         "Prints the texts the calculator's result fields show, one per line.\n"
         "  level    VALUE in UNIT, in all 18 units at the impedance Z in ohms (default 50).\n"
         "           UNIT is one of: " +
         UnitList() +
         "\n"
         "           written exactly so; also " +
         AliasList() +
         "\n"
         "           (a \u00B5 may also be the Greek letter mu).\n"
         "  gain     the linear, voltage and power gain of VOUT over VIN.\n"
         "  reflect  VSWR, reflection coefficient, return loss and mismatch loss of a VSWR,\n"
         "           a reflection coefficient or a return loss in dB.\n"
         "A VALUE of - (for gain: - -) reads one entry (a pair) per line of standard input\n"
         "and prints one line of results per line, separated by tabs. A line longer\n"
         "than " +
         std::to_string(kLongestLine) +
         " bytes is refused, and the batch goes on.\n"
         "--format tsv or csv writes a header row, then one row per entry (per line);\n"
         "json writes one object per entry (per line); text, the default, as above.\n"
         "A decimal comma reads as a point. An entry may begin with a sign; a word -- ends\n"
         "the options, and every word after it is an entry.\n"
         "Exit status: 0 done, 2 an entry was refused, 3 a floating-point failure,\n"
         "64 a usage error, 74 a read or write error.\n";
}

}  // namespace ombrix::cli
