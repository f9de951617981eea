/*
 * Reads the numbers of settings with the entry parser. A word is a number only where ParseNumber
 * reports code 0. A frequency is split into its number and a trailing unit name, then scaled to Hz
 * by that unit's factor.
 */
#include "cli/number_words.h"

#include "arithmetic/float_model.h"
#include "cli/word_spelling.h"
#include "entry/number_entry.h"

namespace ombrix::cli {

std::optional<long double> ReadNumber(std::string_view word) {
  return ValueOrNothing([word]() -> std::optional<long double> {
           const ParseResult number = ParseNumber(word);
           if (number.code != 0) return std::nullopt;
           return number.value;
         })
      .value_or(std::nullopt);
}

FrequencyWord SplitFrequencyUnit(std::string_view word) {
  // The prefixed units first, so that "Hz" is tried only once they have not matched.
  for (int unit = kFrequencyUnitCount - 1; unit >= 0; --unit) {
    const std::string_view name = kFrequencyUnits[static_cast<std::size_t>(unit)].name;
    if (word.size() > name.size() &&
        EqualIgnoringCase(word.substr(word.size() - name.size()), name)) {
      return {word.substr(0, word.size() - name.size()), static_cast<FrequencyUnit>(unit)};
    }
  }
  return {word, kHertz};
}

std::optional<long double> ReadFrequency(std::string_view word) {
  const FrequencyWord frequency = SplitFrequencyUnit(word);
  const std::optional<long double> number = ReadNumber(frequency.number);
  if (!number) return std::nullopt;
  return ValueOrNothing([&] {
    return Mul(*number, kFrequencyUnits[static_cast<std::size_t>(frequency.unit)].hertz);
  });
}

}  // namespace ombrix::cli
