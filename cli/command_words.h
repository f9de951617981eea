// What the subcommands share in reading their words: the names of the reflection kinds, a
// word as a message shows it, an option that takes one word, the sweeps' --si on|off, and the
// check that a batch reads all of a command's entries or none.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "arithmetic/reflection_conversion.h"
#include "arithmetic/si_prefix.h"

namespace CLI {
class App;
}

namespace ombrix::cli {

// The words that name the reflection input kinds, in the order of ReflectionInput; any case.
inline constexpr std::array<std::string_view, kAllReflectionInputCount> kReflectionKindNames{
    "vswr", "coef", "rl", "ml", "reflected", "transmitted"};

// A word of the command line as a message shows it.
std::string Shown(std::string_view word);

// Adds an option that takes one word to `command`; given more than once, the last counts.
void AddValueOption(CLI::App& command, const std::string& name, std::string& value,
                    const std::string& typeName);

// The word of a sweep's --si: "on" writes SI prefixes in its text, "off" the numbers bare under
// the units of their headers; any case. Nothing for another word.
std::optional<UnitPrefixes> ReadUnitPrefixes(std::string_view word);

// The first entry that is not "-" where others are: a batch reads all of a command's entries
// from standard input or none.
std::optional<std::string> HalfBatchEntry(std::span<const std::string> entries);

}  // namespace ombrix::cli
