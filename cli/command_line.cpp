#include "cli/command_line.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <system_error>
#include <variant>
#include <vector>

#include <CLI/CLI.hpp>

#include "cli/command_words.h"
#include "cli/commands/command_list.h"
#include "cli/subcommand.h"
#include "cli/word_spelling.h"

namespace ombrix::cli {
namespace {

bool IsAsciiLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// An option is written "--name" or "--name=value", the name beginning with a letter. Every
// other word of a command is an entry, which may begin with a sign: "-e5", "-.5", "--1".
bool IsOptionWord(std::string_view word) {
  return word.size() > 2 && word.starts_with("--") && IsAsciiLetter(word[2]);
}

// How many words after it an option takes: 0 for a flag or "--name=value".
std::size_t WordsTaken(const CLI::App& command, std::string_view optionWord) {
  if (optionWord.find('=') != std::string_view::npos) return 0;
  const CLI::Option* option = command.get_option_no_throw(std::string(optionWord));
  return option == nullptr ? 0 : static_cast<std::size_t>(option->get_items_expected_min());
}

// CLI11 takes a word that begins with "-" and a letter or a "." for an option, so a command's
// words are handed to it as its options, then "--", then its entries in their order. An
// option that takes values takes the next words with it, whatever they are; the user's own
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
               words[i].ends_with('=') && WordsTaken(command, name) == 1) {
      // CLI11 takes "--name=" for "--name" and the next word; the value is the empty text.
      options.emplace_back(name);
      options.emplace_back();
    } else {
      options.emplace_back(words[i]);
      const std::size_t taken = WordsTaken(command, words[i]);
      if (i + taken >= words.size()) return options;  // CLI11 reports the missing values
      for (std::size_t word = 0; word < taken; ++word)
        options.emplace_back(words[++i]);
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

// The count of significant digits that `word` gives, as a result format.
std::optional<ResultFormat> ReadDigits(std::string_view word) {
  int digits = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), digits);
  if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
  return ResultFormat::WithSignificantDigits(digits);
}

// A command whose last entry takes any count of words leaves no word over.
bool TakesEveryWord(const CLI::App& command) {
  const std::vector<const CLI::Option*> entries =
      command.get_options([](const CLI::Option* option) { return option->get_positional(); });
  return !entries.empty() && entries.back()->get_items_expected_max() > 1;
}

// "level, gain or sum": the names of the commands, as a message lists them.
std::string NameList(std::span<const std::unique_ptr<Subcommand>> subcommands) {
  std::string names;
  for (std::size_t i = 0; i < subcommands.size(); ++i) {
    if (i > 0) names += i + 1 == subcommands.size() ? " or " : ", ";
    names += subcommands[i]->Name();
  }
  return names;
}

// The commands as CLI11 reads them, and the words it reads into.
class Parser {
 public:
  Parser() {
    app_.set_help_flag("-h,--help");
    app_.allow_extras();  // reported in this program's words, see UnknownWord
    app_.add_flag("--version", version_);
    for (const std::unique_ptr<Subcommand>& subcommand : subcommands_) {
      CLI::App& command = *app_.add_subcommand(std::string(subcommand->Name()));
      subcommand->AddTo(command);
      command.allow_extras();
      AddValueOption(command, "--digits", digits_, "N");
      AddValueOption(command, "--format", format_, "FORMAT");
      if (!TakesEveryWord(command)) command.add_option("surplus", surplus_);
    }
  }

  CommandLine Read(std::span<const std::string_view> arguments);

 private:
  const Subcommand* Named(std::string_view word) const;
  const CLI::App& Command(const Subcommand& subcommand) const {
    return *app_.get_subcommand(std::string(subcommand.Name()));
  }
  CommandLine ReadCommand(const CLI::App& command, const Subcommand& subcommand);
  std::optional<std::string> UnknownWord() const;

  const std::vector<std::unique_ptr<Subcommand>> subcommands_ = MakeSubcommands();
  CLI::App app_{"", "ombrix"};
  bool version_ = false;
  std::string digits_;
  std::string format_ = "text";
  std::vector<std::string> surplus_;
};

const Subcommand* Parser::Named(std::string_view word) const {
  const auto named = std::ranges::find(subcommands_, word, &Subcommand::Name);
  return named == subcommands_.end() ? nullptr : named->get();
}

CommandLine Parser::Read(std::span<const std::string_view> arguments) {
  const auto named = std::ranges::find_if(
      arguments, [this](std::string_view word) { return Named(word) != nullptr; });
  std::vector<std::string> words(arguments.begin(), named);
  std::string context = "ombrix";
  if (named != arguments.end()) {
    if (AsksForHelp({named + 1, arguments.end()})) return HelpRequest{std::string(*named)};
    const CLI::App& command = Command(*Named(*named));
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
  for (const std::unique_ptr<Subcommand>& subcommand : subcommands_) {
    const CLI::App& command = Command(*subcommand);
    if (command.parsed()) return ReadCommand(command, *subcommand);
  }
  return UsageError{"ombrix: missing command: " + NameList(subcommands_)};
}

// The first word that names no command and no option, or nullopt.
std::optional<std::string> Parser::UnknownWord() const {
  const std::vector<std::string> before = app_.remaining(false);
  if (!before.empty()) {
    const std::string& word = before.front();
    if (word.starts_with('-')) return "ombrix: " + Shown(word) + ": unknown option";
    const auto meant = std::ranges::find_if(subcommands_, [&word](const auto& subcommand) {
      return EqualIgnoringCase(subcommand->Name(), word);
    });
    if (meant != subcommands_.end()) {
      return "ombrix: " + Shown(word) + ": did you mean " + std::string((*meant)->Name()) + "?";
    }
    return "ombrix: " + Shown(word) + ": unknown command";
  }
  for (const std::unique_ptr<Subcommand>& subcommand : subcommands_) {
    // What CLI11 leaves over ahead of the "--" before the entries are unknown options.
    const std::vector<std::string> left = Command(*subcommand).remaining();
    if (!left.empty() && left.front() != "--") {
      return "ombrix " + std::string(subcommand->Name()) + ": " + Shown(left.front()) +
             ": unknown option";
    }
  }
  return std::nullopt;
}

CommandLine Parser::ReadCommand(const CLI::App& command, const Subcommand& subcommand) {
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
  return std::visit([](auto&& reading) -> CommandLine { return std::move(reading); },
                    subcommand.Read(command, context, presentation));
}

}  // namespace

std::string UsageText(const UsageError& error) {
  return error.problem + "\nTry 'ombrix --help' for more information.\n";
}

CommandLine ReadCommandLine(std::span<const std::string_view> arguments) {
  return Parser().Read(arguments);
}

}  // namespace ombrix::cli
