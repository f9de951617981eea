#include "arithmetic/si_prefix.h"

#include <algorithm>
#include <array>
#include <optional>

#include "arithmetic/decimal_form.h"
#include "arithmetic/number_text.h"

namespace ombrix {
namespace {

constexpr int kLowestPrefixPower = -24;
constexpr int kHighestPrefixPower = 24;
constexpr int kPlainDigits = 15;  // PlainNumberText's

// From yocto (10^-24) to yotta (10^24), a step of 10^3 each.
constexpr std::array<std::string_view, 17> kAsciiPrefixes = {
    "y", "z", "a", "f", "p", "n", "u", "m", "", "k", "M", "G", "T", "P", "E", "Z", "Y"};

std::string SpelledUnit(std::string_view unit, UnitSpelling spelling) {
  return spelling == UnitSpelling::kSigns && unit == "ohm" ? "\u03a9" : std::string(unit);
}

std::string_view PrefixOf(int power, UnitSpelling spelling) {
  if (power == -6 && spelling == UnitSpelling::kSigns) return "\u00b5";
  return kAsciiPrefixes[static_cast<std::size_t>((power - kLowestPrefixPower) / 3)];
}

// The digits 0.d1d2… × 10^exponent divided by 10^power, written with `shown` digits (at least
// the whole ones, which zeros fill where the form has fewer).
std::string MantissaText(const DecimalForm& form, int power, int shown) {
  const int whole = form.exponent - power;
  std::string text;
  if (form.negative) text += '-';
  for (int i = 0; i < whole; ++i)
    text += form.DigitAt(i);
  if (shown > whole) {
    text += FormatSettings.DecimalSeparator;
    for (int i = whole; i < shown; ++i)
      text += form.DigitAt(i);
  }
  return text;
}

// `precision` digits of x; `shown` of them written, or as many as the rounded form has.
// `unprefixed` is the text of a value that no prefix fits.
SiParts PartsOf(long double x, std::string_view unit, int precision, std::optional<int> shown,
                UnitSpelling spelling, const std::string& unprefixed) {
  const DecimalForm form = MakeDecimalForm(x, precision, std::nullopt);
  std::string spelled = SpelledUnit(unit, spelling);
  if (form.kind != DecimalForm::Kind::kFinite) return {unprefixed, std::move(spelled)};
  if (form.digitCount == 0) return {"0", std::move(spelled)};
  const int firstDigitPower = form.exponent - 1;
  if (firstDigitPower < kLowestPrefixPower || firstDigitPower >= kHighestPrefixPower + 3)
    return {unprefixed, std::move(spelled)};
  const int power = (firstDigitPower - kLowestPrefixPower) / 3 * 3 + kLowestPrefixPower;
  return {MantissaText(form, power, shown.value_or(form.digitCount)),
          std::string(PrefixOf(power, spelling)) + spelled};
}

std::string Joined(const SiParts& parts) {
  return parts.number + ' ' + parts.unit;
}

}  // namespace

SiParts SiPartsOf(long double x, std::string_view unit, int digits, UnitSpelling spelling) {
  digits = std::clamp(digits, ResultFormat::kMinDigits, ResultFormat::kMaxDigits);
  return PartsOf(x, unit, digits, digits, spelling, SignificantDigitsText(x, digits));
}

SiParts SiWholePartsOf(long double x, std::string_view unit, UnitSpelling spelling) {
  return PartsOf(x, unit, kPlainDigits, std::nullopt, spelling, PlainNumberText(x));
}

std::string SiText(long double x, std::string_view unit, int digits, UnitSpelling spelling) {
  return Joined(SiPartsOf(x, unit, digits, spelling));
}

std::string SiWholeText(long double x, std::string_view unit, UnitSpelling spelling) {
  return Joined(SiWholePartsOf(x, unit, spelling));
}

std::string WholeValueText(long double x, std::string_view unit, UnitPrefixes prefixes) {
  if (prefixes == UnitPrefixes::kSi) return SiWholeText(x, unit);
  return PlainNumberText(x) + ' ' + std::string(unit);
}

}  // namespace ombrix
