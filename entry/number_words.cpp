#include "entry/number_words.h"

#include <algorithm>
#include <span>

#include "arithmetic/float_model.h"
#include "arithmetic/scaled_units.h"
#include "entry/number_entry.h"

namespace ombrix {
namespace {

enum class Spelling { kAnyCase, kExact };

// a and b are equal if the case of their ASCII letters is ignored.
bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  const auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
  return std::ranges::equal(a, b, {}, lower, lower);
}

// The longest name of `units` that ends the word after something else.
NumberAndUnit SplitUnit(std::string_view word, std::span<const ScaledUnit> units,
                        Spelling spelling) {
  NumberAndUnit split{word, std::nullopt};
  std::size_t longest = 0;
  for (std::size_t unit = 0; unit < units.size(); ++unit) {
    const std::string_view name = units[unit].name;
    if (word.size() <= name.size() || name.size() <= longest) continue;
    const std::string_view end = word.substr(word.size() - name.size());
    if (spelling == Spelling::kAnyCase ? EqualIgnoringCase(end, name) : end == name) {
      split = {word.substr(0, word.size() - name.size()), static_cast<int>(unit)};
      longest = name.size();
    }
  }
  return split;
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
  return SplitUnit(word, kLengthUnits, Spelling::kExact);
}

}  // namespace ombrix
