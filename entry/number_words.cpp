#include "entry/number_words.h"

#include <algorithm>
#include <span>

#include "arithmetic/float_model.h"
#include "arithmetic/scaled_units.h"
#include "entry/number_entry.h"

namespace ombrix {
namespace {

// How a unit's name must be written: in any case, or as named but with K for the k of kilo.
enum class Spelling { kAnyCase, kAsNamedOrKilo };

char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameLetter(char typed, char named, Spelling spelling) {
  if (spelling == Spelling::kAnyCase) return Lower(typed) == Lower(named);
  return typed == named || (typed == 'K' && named == 'k');
}

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

// The word without the blanks that end it.
std::string_view WithoutTrailingBlanks(std::string_view word) {
  const auto last = std::find_if_not(word.rbegin(), word.rend(), IsBlank);
  return word.substr(0, static_cast<std::size_t>(word.rend() - last));
}

// The longest name of `units` that ends the word after something else, and the number before
// it, with or without blanks between them.
NumberAndUnit SplitUnit(std::string_view word, std::span<const ScaledUnit> units,
                        Spelling spelling) {
  const auto same = [spelling](char typed, char named) {
    return SameLetter(typed, named, spelling);
  };
  std::optional<std::size_t> longest;
  for (std::size_t unit = 0; unit < units.size(); ++unit) {
    const std::string_view name = units[unit].name;
    if (word.size() <= name.size() || (longest && name.size() <= units[*longest].name.size()))
      continue;
    if (std::ranges::equal(word.substr(word.size() - name.size()), name, same)) longest = unit;
  }
  if (!longest) return {word, std::nullopt};
  const std::string_view number =
      WithoutTrailingBlanks(word.substr(0, word.size() - units[*longest].name.size()));
  if (number.empty()) return {word, std::nullopt};
  return {number, static_cast<int>(*longest)};
}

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
  const NumberAndUnit split = SplitFrequency(word);
  const std::optional<long double> number = ReadNumber(split.number);
  if (!number) return std::nullopt;
  const ScaledUnit& unit =
      kFrequencyUnits.at(static_cast<std::size_t>(split.unit.value_or(kHertz)));
  return ValueOrNothing([&] { return InBaseUnit(*number, unit); });
}

NumberAndUnit SplitFrequency(std::string_view word) {
  return SplitUnit(word, kFrequencyUnits, Spelling::kAnyCase);
}

NumberAndUnit SplitLength(std::string_view word) {
  return SplitUnit(word, kLengthUnits, Spelling::kAsNamedOrKilo);
}

}  // namespace ombrix
