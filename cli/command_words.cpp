/*
 * Helpers that the subcommands use while reading their words: showing a word in a message, adding
 * a one-word option where the last use counts, reading a sweep's --si on or off, and finding the
 * entry that breaks a batch's all-or-none rule.
 */
#include "cli/command_words.h"

#include <algorithm>

#include <CLI/CLI.hpp>

#include "cli/invocation.h"
#include "cli/message_text.h"
#include "cli/word_spelling.h"

namespace ombrix::cli {

std::string Shown(std::string_view word) {
  return ShownText(word, word.size());
}

void AddValueOption(CLI::App& command, const std::string& name, std::string& value,
                    const std::string& typeName) {
  command.add_option(name, value)
      ->type_name(typeName)
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
}

std::optional<UnitPrefixes> ReadUnitPrefixes(std::string_view word) {
  if (EqualIgnoringCase(word, "on")) return UnitPrefixes::kSi;
  if (EqualIgnoringCase(word, "off")) return UnitPrefixes::kNone;
  return std::nullopt;
}

// Both conditions must hold: some entry is "-" and some entry is not. {"-", "3"} gives "3", while
// {"-", "-"} and {"3", "4"} give nothing.
std::optional<std::string> HalfBatchEntry(std::span<const std::string> entries) {
  const bool anyFromInput = std::ranges::find(entries, kStandardInput) != entries.end();
  const auto given = std::ranges::find_if(
      entries, [](const std::string& entry) { return entry != kStandardInput; });
  if (!anyFromInput || given == entries.end()) return std::nullopt;
  return *given;
}

}  // namespace ombrix::cli
