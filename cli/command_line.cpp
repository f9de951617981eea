#include "cli/command_line.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <system_error>
#include <variant>
#include <vector>

#include <CLI/CLI.hpp>

#include "cli/command_help.h"
#include "cli/field_unit_names.h"
#include "cli/message_text.h"
#include "cli/unit_names.h"
#include "cli/word_spelling.h"

namespace ombrix::cli {
namespace {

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
    } else if (const std::string_view name = words[i].substr(0, words[i].size() - 1);
               words[i].ends_with('=') && TakesNextWord(command, name)) {
      // CLI11 takes "--name=" for "--name" and the next word; the value is the empty text.
      options.emplace_back(name);
      options.emplace_back();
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

// Whether a command's words ask for its help: "--help" or "-h" among its options, before a
// "--" that ends them.
bool AsksForHelp(std::span<const std::string_view> words) {
  const auto optionsEnd = std::ranges::find(words, "--");
  return std::any_of(words.begin(), optionsEnd,
                     [](std::string_view word) { return word == "--help" || word == "-h"; });
}

std::optional<ReflectionInput> FindReflectionInput(std::string_view word) {
  const auto found = std::ranges::find_if(kReflectionKindNames, [word](std::string_view name) {
    return EqualIgnoringCase(name, word);
  });
  if (found == kReflectionKindNames.end()) return std::nullopt;
  return static_cast<ReflectionInput>(found - kReflectionKindNames.begin());
}

// An option that takes one word; given more than once, the last counts.
void AddValueOption(CLI::App* command, const std::string& name, std::string& value,
                    const std::string& typeName) {
  command->add_option(name, value)
      ->type_name(typeName)
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
}

// The level unit `word` names, or the usage error that says why it names none.
std::variant<LevelUnit, UsageError> ReadLevelUnit(const std::string& context,
                                                  const std::string& word) {
  if (const std::optional<LevelUnit> unit = FindLevelUnit(word)) return *unit;
  if (const std::optional<std::string> meant = UnitDifferingInCase(word)) {
    return UsageError{context + Shown(word) + ": did you mean " + *meant + "?"};
  }
  return UsageError{context + Shown(word) + ": unknown unit"};
}

// The first entry that is not "-" where others are: a batch reads all of a command's entries
// from standard input or none.
std::optional<std::string> HalfBatchEntry(std::span<const std::string> entries) {
  const bool anyFromInput = std::ranges::find(entries, kStandardInput) != entries.end();
  const auto given = std::ranges::find_if(
      entries, [](const std::string& entry) { return entry != kStandardInput; });
  if (!anyFromInput || given == entries.end()) return std::nullopt;
  return *given;
}

// The count of significant digits that `word` gives, as a result format.
std::optional<ResultFormat> ReadDigits(std::string_view word) {
  int digits = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), digits);
  if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
  return ResultFormat::WithSignificantDigits(digits);
}

// The commands as CLI11 reads them, and the words it reads into.
class Parser {
 public:
  Parser() {
    app_.set_help_flag("-h,--help");
    app_.allow_extras();  // reported in this program's words, see UnknownWord
    app_.add_flag("--version", version_);

    level_->add_option("VALUE", value_)->required();
    level_->add_option("UNIT", unit_)->required();
    AddValueOption(level_, "--impedance", impedance_, "Z");
    AddValueOption(level_, "--gain", stageGain_, "DB");
    gain_->add_option("VIN", inputVoltage_)->required();
    gain_->add_option("VOUT", outputVoltage_)->required();
    reflect_->add_option("KIND", kind_)->required();
    reflect_->add_option("VALUE", value_)->required();
    reflect_->add_flag("--all", allRows_);
    load_->add_option("R", resistance_)->required();
    load_->add_option("X", reactance_);
    AddValueOption(load_, "--impedance", impedance_, "Z0");
    mismatch_->add_option("A", source_)->required();
    mismatch_->add_option("B", loadMatch_)->required();
    mismatch_->add_flag("--coef", coefficients_);
    sum_->add_option("LEVEL", levelWords_);  // VALUE UNIT pairs, checked in ReadSum
    AddValueOption(sum_, "--impedance", impedance_, "Z");
    field_->add_option("VALUE", value_)->required();
    field_->add_option("UNIT", unit_)->required();
    AddValueOption(field_, "--af", antennaFactor_, "DB");
    AddValueOption(field_, "--cable", cableLoss_, "DB");
    AddValueOption(field_, "--gain", stageGain_, "DB");
    AddValueOption(field_, "--impedance", impedance_, "Z");
    AddValueOption(field_, "--z0", waveImpedance_, "OHMS");
    for (CLI::App* command : Commands()) {
      command->allow_extras();
      AddValueOption(command, "--digits", digits_, "N");
      AddValueOption(command, "--format", format_, "FORMAT");
      if (command != sum_) command->add_option("surplus", surplus_);
    }
  }

  CommandLine Read(std::span<const std::string_view> arguments);

 private:
  std::array<CLI::App*, kCommandNames.size()> Commands() const {
    return {level_, gain_, reflect_, load_, mismatch_, sum_, field_};
  }
  CommandLine ReadCommand(const CLI::App& command);
  CommandLine ReadLevel(const std::string& context, const Presentation& presentation) const;
  CommandLine ReadGain(const std::string& context, const Presentation& presentation) const;
  CommandLine ReadReflection(const std::string& context, const Presentation& presentation) const;
  CommandLine ReadLoad(const std::string& context, const Presentation& presentation) const;
  CommandLine ReadMismatch(const std::string& context, const Presentation& presentation) const;
  CommandLine ReadSum(const std::string& context, const Presentation& presentation) const;
  CommandLine ReadField(const std::string& context, const Presentation& presentation) const;
  std::optional<std::string> UnknownWord() const;

  CLI::App app_{"", "ombrix"};
  CLI::App* level_ = app_.add_subcommand("level");
  CLI::App* gain_ = app_.add_subcommand("gain");
  CLI::App* reflect_ = app_.add_subcommand("reflect");
  CLI::App* load_ = app_.add_subcommand("load");
  CLI::App* mismatch_ = app_.add_subcommand("mismatch");
  CLI::App* sum_ = app_.add_subcommand("sum");
  CLI::App* field_ = app_.add_subcommand("field");
  bool version_ = false;
  std::string value_;
  std::string unit_;
  std::string impedance_ = "50";
  std::string stageGain_ = "0";
  std::string inputVoltage_;
  std::string outputVoltage_;
  std::string kind_;
  bool allRows_ = false;
  std::string resistance_;
  std::optional<std::string> reactance_;
  std::string source_;
  std::string loadMatch_;
  bool coefficients_ = false;
  std::vector<std::string> levelWords_;
  std::string antennaFactor_;
  std::string cableLoss_ = "0";
  std::string waveImpedance_ = "376.730313668";
  std::string digits_;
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
    if (AsksForHelp({named + 1, arguments.end()})) return HelpRequest{std::string(*named)};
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
  for (const CLI::App* command : Commands()) {
    if (command->parsed()) return ReadCommand(*command);
  }
  return UsageError{"ombrix: missing command: level, gain, reflect, load, mismatch, sum or field"};
}

// The first word that names no command and no option, or nullopt.
std::optional<std::string> Parser::UnknownWord() const {
  const std::vector<std::string> before = app_.remaining(false);
  if (!before.empty()) {
    const std::string& word = before.front();
    if (word.starts_with('-')) return "ombrix: " + Shown(word) + ": unknown option";
    const auto meant = std::ranges::find_if(
        kCommandNames, [&word](std::string_view name) { return EqualIgnoringCase(name, word); });
    if (meant != kCommandNames.end()) {
      return "ombrix: " + Shown(word) + ": did you mean " + std::string(*meant) + "?";
    }
    return "ombrix: " + Shown(word) + ": unknown command";
  }
  for (const CLI::App* command : Commands()) {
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
  Presentation presentation;
  if (command.count("--digits") > 0) {
    const std::optional<ResultFormat> chosen = ReadDigits(digits_);
    if (!chosen) {
      return UsageError{context + "--digits " + Shown(digits_) +
                        ": expected a count of significant digits from 1 to 17"};
    }
    presentation.numbers = *chosen;
  }
  const std::optional<OutputFormat> format = FindOutputFormat(format_);
  if (!format) {
    return UsageError{context + Shown(format_) +
                      ": unknown format, expected text, tsv, csv or json"};
  }
  presentation.format = *format;
  if (&command == level_) return ReadLevel(context, presentation);
  if (&command == gain_) return ReadGain(context, presentation);
  if (&command == reflect_) return ReadReflection(context, presentation);
  if (&command == load_) return ReadLoad(context, presentation);
  if (&command == mismatch_) return ReadMismatch(context, presentation);
  if (&command == sum_) return ReadSum(context, presentation);
  return ReadField(context, presentation);
}

CommandLine Parser::ReadLevel(const std::string& context, const Presentation& presentation) const {
  const std::variant<LevelUnit, UsageError> unit = ReadLevelUnit(context, unit_);
  if (const auto* error = std::get_if<UsageError>(&unit)) return *error;
  if (level_->count("--gain") > 0) {
    return LevelGainRequest{std::get<LevelUnit>(unit), impedance_, value_, stageGain_,
                            presentation};
  }
  return LevelRequest{std::get<LevelUnit>(unit), impedance_, value_, presentation};
}

CommandLine Parser::ReadGain(const std::string& context, const Presentation& presentation) const {
  if (const std::optional<std::string> given =
          HalfBatchEntry(std::array{inputVoltage_, outputVoltage_})) {
    return UsageError{context + Shown(*given) +
                      ": a batch reads both VIN and VOUT from standard input, as - -"};
  }
  return GainRequest{inputVoltage_, outputVoltage_, presentation};
}

CommandLine Parser::ReadReflection(const std::string& context,
                                   const Presentation& presentation) const {
  const std::optional<ReflectionInput> kind = FindReflectionInput(kind_);
  if (!kind) {
    return UsageError{context + Shown(kind_) +
                      ": unknown kind, expected vswr, coef, rl, ml, reflected or transmitted"};
  }
  // The window's kinds keep the window's four rows unless all are asked for.
  const bool allRows = allRows_ || *kind >= kReflectionInputCount;
  return ReflectionRequest{*kind, value_, allRows ? kAllReflectionRowCount : kReflectionRowCount,
                           presentation};
}

CommandLine Parser::ReadLoad(const std::string& context, const Presentation& presentation) const {
  if (reactance_) {
    if (const std::optional<std::string> given =
            HalfBatchEntry(std::array{resistance_, *reactance_})) {
      return UsageError{context + Shown(*given) +
                        ": a batch reads both R and X from standard input, as - -"};
    }
  }
  return LoadRequest{resistance_, reactance_, impedance_, presentation};
}

CommandLine Parser::ReadMismatch(const std::string& context,
                                 const Presentation& presentation) const {
  if (const std::optional<std::string> given = HalfBatchEntry(std::array{source_, loadMatch_})) {
    return UsageError{context + Shown(*given) +
                      ": a batch reads both A and B from standard input, as - -"};
  }
  return MismatchRequest{coefficients_ ? kCoefficientInput : kVswrInput, source_, loadMatch_,
                         presentation};
}

CommandLine Parser::ReadSum(const std::string& context, const Presentation& presentation) const {
  if (levelWords_.empty()) return UsageError{context + "VALUE UNIT is required"};
  if (levelWords_.size() % 2 != 0) {
    return UsageError{context + Shown(levelWords_.back()) + ": a VALUE without its UNIT"};
  }
  LevelSumRequest request{{}, {}, impedance_, presentation};
  for (std::size_t i = 0; i < levelWords_.size(); i += 2) {
    const std::variant<LevelUnit, UsageError> unit = ReadLevelUnit(context, levelWords_[i + 1]);
    if (const auto* error = std::get_if<UsageError>(&unit)) return *error;
    request.units.push_back(std::get<LevelUnit>(unit));
    request.values.push_back(levelWords_[i]);
  }
  if (const std::optional<std::string> given = HalfBatchEntry(request.values)) {
    return UsageError{context + Shown(*given) +
                      ": a batch reads every VALUE from standard input, each as -"};
  }
  return request;
}

CommandLine Parser::ReadField(const std::string& context, const Presentation& presentation) const {
  if (const std::optional<FieldUnit> unit = FindFieldUnit(unit_)) {
    for (const char* readingOption : {"--af", "--cable", "--gain", "--impedance"}) {
      if (field_->count(readingOption) > 0) {
        return UsageError{context + readingOption + ": only a reading in a level unit takes it"};
      }
    }
    return FieldRequest{
        FieldSource::kFieldUnit, *unit, value_, waveImpedance_, {}, {}, {}, {}, presentation};
  }
  if (const std::optional<LevelUnit> unit = FindLevelUnit(unit_)) {
    if (field_->count("--af") == 0) {
      return UsageError{context + Shown(unit_) +
                        ": a reading in a level unit needs --af, the antenna factor in dB"};
    }
    return FieldRequest{FieldSource::kReceiverReading,
                        *unit,
                        value_,
                        waveImpedance_,
                        antennaFactor_,
                        cableLoss_,
                        stageGain_,
                        impedance_,
                        presentation};
  }
  std::optional<std::string> meant = FieldUnitDifferingInCase(unit_);
  if (!meant) meant = UnitDifferingInCase(unit_);
  if (meant) return UsageError{context + Shown(unit_) + ": did you mean " + *meant + "?"};
  return UsageError{context + Shown(unit_) + ": unknown unit"};
}

}  // namespace

CommandLine ReadCommandLine(std::span<const std::string_view> arguments) {
  return Parser().Read(arguments);
}

}  // namespace ombrix::cli
