/*
 * Builds the help texts from the CommandHelp each subcommand reports; EveryCommandHelp gathers
 * these afresh on every call. HelpText stacks every command's usage lines under one "Usage: ombrix
 * " head. It then sets out each command's description and example beside its name, followed by the
 * batch rules and exit statuses. CommandHelpText gives one command's usage with the shared options
 * appended, then its description, its own options and the shared ones, its example, its batch text
 * and its exit statuses.
 */
#include "cli/command_help.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include "cli/command_line.h"
#include "cli/commands/command_list.h"

namespace ombrix::cli {
namespace {

// These follow each command's own options in CommandHelpText.
constexpr std::array<OptionHelp, 3> kCommonOptions{{
    {"--digits N", "each number with N significant digits (1 to 17)"},
    {"--format FORMAT", "text (the default), tsv, csv or json"},
    {"-h, --help", "this help"},
}};

constexpr std::string_view kUsageStart = "Usage: ombrix ";

// These are the statuses of a command that reads no files and has no list of its own.
constexpr std::string_view kExitStatus =
    "Exit status: 0 done, 2 an entry was refused, 3 a floating-point failure,\n"
    "64 a usage error, 74 a read or write error.\n";
// The same for a command that reads files.
constexpr std::string_view kFileExitStatus =
    "Exit status: 0 done, 2 an entry was refused, 3 a floating-point failure,\n"
    "64 a usage error, 65 a file that is not one it can read, 66 a file that cannot\n"
    "be opened or read, 74 a read or write error.\n";

// The lines, each after `indent` blanks, the first after `first` instead.
std::string Indented(std::span<const std::string> lines, std::string_view first,
                     std::size_t indent) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // The first line takes `first` as given and later lines get `indent` blanks, so a `first` as
    // wide as `indent` lines them all up. Empty `lines` give empty text.
    text += i == 0 ? std::string(first) : std::string(indent, ' ');
    text += lines[i] + '\n';
  }
  return text;
}

std::string OptionLine(const OptionHelp& option) {
  // Pads "  " plus the word to column 19, keeping at least one blank. "  --digits N" (12
  // characters) is padded to 19, while a 20-character start gets a single blank.
  constexpr std::size_t kMeaningColumn = 19;
  std::string line = "  " + std::string(option.word);
  line.resize(std::max(kMeaningColumn, line.size() + 1), ' ');
  return line + std::string(option.meaning) + '\n';
}

struct NamedHelp {
  std::string name;
  CommandHelp help;
};

std::vector<NamedHelp> EveryCommandHelp() {
  std::vector<NamedHelp> helps;
  for (const std::unique_ptr<Subcommand>& command : MakeSubcommands())
    helps.push_back({std::string(command->Name()), command->Help()});
  return helps;
}

}  // namespace

std::string HelpText() {
  const std::vector<NamedHelp> commands = EveryCommandHelp();
  std::string text;
  for (const NamedHelp& command : commands) {
    // Both heads are 14 characters wide, the size of kUsageStart, so every continuation line
    // aligns with the first.
    text +=
        Indented(command.help.usage, &command == &commands.front() ? kUsageStart : "       ombrix ",
                 kUsageStart.size());
  }
  text +=
      "       ombrix --help | --version | COMMAND --help\n"
      "Every command also takes --digits N, each number with N significant digits (1 to 17)\n"
      "instead of the window's format, and --format FORMAT (text, tsv, csv or json).\n"
      "\n"
      "Prints the texts the calculator's result fields show, one per line.\n";
  for (const NamedHelp& command : commands) {
    std::vector<std::string> lines = command.help.description;
    lines.emplace_back(command.help.example);
    // The name sits in a column 11 wide, and the description and example lines are indented to
    // match.
    std::string first = "  " + std::string(command.name);
    first.resize(11, ' ');
    text += Indented(lines, first, 11);
  }
  return text +
         "A VALUE of - (for gain, mismatch and link: - -, for load: - or - -, for sum: - for\n"
         "each VALUE; a BANDWIDTH of noise, a DB or --to Z2 of pad; for cascade: -:- or -:-:-\n"
         "for each stage) reads one entry (a pair, a row) per line of standard input and prints\n"
         "one line of results per line, separated by tabs. A line longer than " +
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
  const std::vector<NamedHelp> commands = EveryCommandHelp();
  // Dereferences the match without a check, so `name` must be a subcommand's name.
  const CommandHelp& command = std::ranges::find(commands, name, &NamedHelp::name)->help;
  std::string text = Indented(command.usage, kUsageStart, kUsageStart.size());
  // The shared options go in before the final line break, so they end the last usage line.
  text.insert(text.size() - 1, " [--digits N] [--format FORMAT]");
  text += '\n' + Indented(command.description, "", 0) + "\nOptions:\n";
  for (const OptionHelp& option : command.options)
    text += OptionLine(option);
  for (const OptionHelp& option : kCommonOptions)
    text += OptionLine(option);
  // A command's own exit statuses take precedence, then the file-reading list, then the common
  // one.
  return text + "\nExample:\n  " + std::string(command.example) + "\n\n" +
         std::string(command.batch) +
         "\nA decimal comma reads as a point; a word -- ends the options.\n" +
         std::string(!command.exitStatus.empty() ? command.exitStatus
                     : command.readsFiles        ? kFileExitStatus
                                                 : kExitStatus);
}

}  // namespace ombrix::cli
