/*
 * Maps a command-line word to a field unit of the calculator. The word is first respelled with a
 * plain "u" and "2", then matched exactly against the calculator's unit names, and failing that
 * against the aliases. A case-insensitive pass over the names alone finds the intended spelling,
 * and the names in index order make the list shown in messages.
 */
#include "cli/field_unit_names.h"

#include "calculators/field_calculator.h"
#include "cli/word_spelling.h"

namespace ombrix::cli {
namespace {

// The word spelled as the calculator writes its units: a micro sign or a Greek small mu as
// "u", a superscript two as "2".
std::string PlainSpelling(std::string_view word) {
  constexpr std::string_view kSuperscriptTwo = "\u00B2";
  std::string plain;
  // Each micro sign or Greek mu becomes one "u" and each superscript two one "2", so "dBµV/m"
  // becomes "dBuV/m"; every other byte is copied as it is.
  for (std::size_t i = 0; i < word.size();) {
    const std::string_view rest = word.substr(i);
    if (rest.starts_with(kMicroSign) || rest.starts_with(kGreekMu)) {
      plain += 'u';
      i += kMicroSign.size();
    } else if (rest.starts_with(kSuperscriptTwo)) {
      plain += '2';
      i += kSuperscriptTwo.size();
    } else {
      plain += word[i++];
    }
  }
  return plain;
}

}  // namespace

std::optional<FieldUnit> FindFieldUnit(std::string_view word) {
  const std::string plain = PlainSpelling(word);
  for (int unit = 0; unit < kFieldUnitCount; ++unit) {
    if (FieldRowName(unit).unit == plain) return static_cast<FieldUnit>(unit);
  }
  for (const FieldUnitAlias& alias : kFieldUnitAliases) {
    if (alias.spelling == plain) return alias.unit;
  }
  return std::nullopt;
}

std::optional<std::string> FieldUnitDifferingInCase(std::string_view word) {
  const std::string plain = PlainSpelling(word);
  for (int unit = 0; unit < kFieldUnitCount; ++unit) {
    if (EqualIgnoringCase(FieldRowName(unit).unit, plain)) {
      return std::string(FieldRowName(unit).unit);
    }
  }
  return std::nullopt;
}

std::string FieldUnitList() {
  std::string units;
  for (int unit = 0; unit < kFieldUnitCount; ++unit) {
    if (unit > 0) units += ' ';
    units += FieldRowName(unit).unit;
  }
  return units;
}

}  // namespace ombrix::cli
