#include "cli/number_words.h"

#include <array>
#include <utility>

#include "arithmetic/float_model.h"
#include "cli/word_spelling.h"
#include "entry/number_entry.h"

namespace ombrix::cli {
namespace {

// Longest first, so that "Hz" is tried only once the prefixed units have not matched.
constexpr std::array<std::pair<std::string_view, long double>, 4> kUnits{{
    {"kHz", 1e3L},
    {"MHz", 1e6L},
    {"GHz", 1e9L},
    {"Hz", 1},
}};

}  // namespace

std::optional<long double> ReadNumber(std::string_view word) {
  return ValueOrNothing([word]() -> std::optional<long double> {
           const ParseResult number = ParseNumber(word);
           if (number.code != 0) return std::nullopt;
           return number.value;
         })
      .value_or(std::nullopt);
}

std::optional<long double> ReadFrequency(std::string_view word) {
  long double scale = 1;
  for (const auto& [unit, unitScale] : kUnits) {
    if (word.size() > unit.size() &&
        EqualIgnoringCase(word.substr(word.size() - unit.size()), unit)) {
      word.remove_suffix(unit.size());
      scale = unitScale;
      break;
    }
  }
  const std::optional<long double> number = ReadNumber(word);
  if (!number) return std::nullopt;
  return ValueOrNothing([&] { return Mul(*number, scale); });
}

}  // namespace ombrix::cli
