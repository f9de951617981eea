#include "arithmetic/number_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <locale>
#include <stdexcept>
#include <string_view>

#include "arithmetic/decimal_form.h"
#include "arithmetic/float_model.h"

namespace ombrix {
namespace {

char RegionalDecimalSeparator() {
  try {
    return std::use_facet<std::numpunct<char>>(std::locale("")).decimal_point();
  } catch (const std::runtime_error&) {
    return '.';
  }
}

bool WriteNonFinite(const DecimalForm& form, std::string& text) {
  switch (form.kind) {
    case DecimalForm::Kind::kNaN:
      text = "NAN";
      return true;
    case DecimalForm::Kind::kInfinite:
      text = form.negative ? "-INF" : "INF";
      return true;
    case DecimalForm::Kind::kFinite:
      return false;
  }
  return false;
}

void AppendExponent(std::string& text, int exponent, int minDigits, bool plusSign) {
  text += 'E';
  if (exponent < 0) {
    text += '-';
  } else if (plusSign) {
    text += '+';
  }
  const std::string magnitude = std::to_string(exponent < 0 ? -exponent : exponent);
  if (static_cast<int>(magnitude.size()) < minDigits) {
    text.append(static_cast<std::size_t>(minDigits) - magnitude.size(), '0');
  }
  text += magnitude;
}

void AppendDigitRange(std::string& text, const DecimalForm& form, int from, int to) {
  for (int position = from; position < to; ++position)
    text += form.DigitAt(position);
}

// Plain where the point falls from 3 places before the first digit up to `precision` places
// after it, otherwise one digit before the point and an exponent. `shownDigits` digits are
// written; beyond the form's own they are zeros.
std::string WriteGeneral(const DecimalForm& form, int precision, int exponentDigits,
                         int shownDigits) {
  std::string text;
  if (WriteNonFinite(form, text)) return text;
  if (form.negative) text += '-';
  const int e = form.exponent;
  const char separator = FormatSettings.DecimalSeparator;
  if (form.digitCount == 0) {
    text += '0';
  } else if (e > precision || e < -3) {
    text += form.DigitAt(0);
    if (shownDigits > 1) {
      text += separator;
      AppendDigitRange(text, form, 1, shownDigits);
    }
    AppendExponent(text, e - 1, exponentDigits, false);
  } else if (e >= 1) {
    AppendDigitRange(text, form, 0, e);
    if (shownDigits > e) {
      text += separator;
      AppendDigitRange(text, form, e, shownDigits);
    }
  } else {
    text += '0';
    text += separator;
    text.append(static_cast<std::size_t>(-e), '0');
    AppendDigitRange(text, form, 0, shownDigits);
  }
  return text;
}

std::string WriteExponent(const DecimalForm& form, int precision, int exponentDigits) {
  std::string text;
  if (WriteNonFinite(form, text)) return text;
  if (form.negative) text += '-';
  text += form.DigitAt(0);
  text += FormatSettings.DecimalSeparator;
  AppendDigitRange(text, form, 1, precision);
  const int exponent = form.digitCount == 0 ? 0 : form.exponent - 1;
  AppendExponent(text, exponent, exponentDigits, true);
  return text;
}

std::string WriteFixed(const DecimalForm& form, int precision, int decimals) {
  if (form.exponent > precision) return WriteGeneral(form, precision, decimals, form.digitCount);
  std::string text;
  if (WriteNonFinite(form, text)) return text;
  if (form.negative) text += '-';
  const int e = form.exponent;
  if (e <= 0) {
    text += '0';
  } else {
    AppendDigitRange(text, form, 0, e);
  }
  if (decimals > 0) {
    text += FormatSettings.DecimalSeparator;
    const int leadingZeros = e < 0 ? std::min(-e, decimals) : 0;
    text.append(static_cast<std::size_t>(leadingZeros), '0');
    const int firstFractionDigit = std::max(e, 0);
    AppendDigitRange(text, form, firstFractionDigit, firstFractionDigit + decimals - leadingZeros);
  }
  return text;
}

// "00" to "99", for writing digits two at a time.
constexpr std::array<char, 200> kDigitPairs = [] {
  std::array<char, 200> pairs{};
  for (std::size_t i = 0; i < 100; ++i) {
    pairs[2 * i] = static_cast<char>('0' + i / 10);
    pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
  }
  return pairs;
}();

// The `count` decimal digits of a value below 10^count, leading zeros included: eight at a
// time from the right, each eight two at a time in 32-bit arithmetic.
void WriteDigits(std::uint64_t value, int count, char* out) {
  constexpr std::uint64_t kEightDigits = 100'000'000;
  for (; count > 8; count -= 8, value /= kEightDigits)
    WriteDigits(value % kEightDigits, 8, out + count - 8);
  auto small = static_cast<std::uint32_t>(value);
  for (; count >= 2; count -= 2, small /= 100)
    std::memcpy(out + count - 2, &kDigitPairs[2 * (small % 100)], 2);
  if (count == 1) out[0] = static_cast<char>('0' + small);
}

// The first `kept` (1 to 17) of the 18 digits as characters, rounded half up at the next: a
// carry out of the first digit leaves 1 and zeros, and raises the exponent. As
// MakeDecimalForm's cut, but with the zeros the carry leaves kept.
void WriteKeptDigits(const EighteenDigits& eighteen, int kept, char* digits, int& exponent) {
  const auto cut = static_cast<std::size_t>(kept);
  std::uint64_t rounded = KeptDigitsOf(eighteen.significand, kept);
  exponent = eighteen.exponent;
  if (rounded == kPowersOfTen[cut]) {
    rounded = kPowersOfTen[cut - 1];
    ++exponent;
  }
  WriteDigits(rounded, kept, digits);
}

// Appends the decimal digits of a value below 10^5.
char* WriteExponentDigits(int value, char* out) {
  char reversed[5];
  int count = 0;
  do {
    reversed[count++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value > 0);
  while (count > 0)
    *out++ = reversed[--count];
  return out;
}

// Writes the text of SignificantDigitsText, or of PlainNumberText, from digits already cut:
// `shown` of them (1 to 17) with the value 0.d1d2… × 10^e; `kept` holds zeros past them up to
// 2 × kBlock more. Digits are copied in blocks of fixed size, which may reach past the text's
// end but not past kNumberTextRoom.
constexpr std::size_t kBlock = 17;
using KeptDigits = std::array<char, 18 + 2 * kBlock>;

char* WriteShownDigitsText(char* out, bool negative, const KeptDigits& kept, int e, int shown) {
  constexpr int kHighestPlainExponent = 15;  // plain below 1E15
  const char separator = FormatSettings.DecimalSeparator;
  if (negative) *out++ = '-';
  if (e > kHighestPlainExponent || e < -3) {
    out[0] = kept[0];
    out[1] = separator;
    std::memcpy(out + 2, &kept[1], kBlock);
    out += shown > 1 ? shown + 1 : 1;
    *out++ = 'E';
    if (e < 1) *out++ = '-';
    return WriteExponentDigits(e < 1 ? 1 - e : e - 1, out);
  }
  if (e >= 1) {
    std::memcpy(out, kept.data(), kBlock);
    out += e;
    if (shown > e) {
      *out = separator;
      std::memcpy(out + 1, &kept[static_cast<std::size_t>(e)], kBlock);
      out += 1 + shown - e;
    }
    return out;
  }
  std::memcpy(out, "0.000", 5);
  out[1] = separator;
  out += 2 - e;
  std::memcpy(out, kept.data(), kBlock);
  return out + shown;
}

// The text of SignificantDigitsText from the first step of the value's decimal form.
char* WriteKeptDigitsText(char* out, bool negative, const EighteenDigits& eighteen, int digits) {
  KeptDigits kept;
  int e = 0;
  WriteKeptDigits(eighteen, digits, kept.data(), e);
  std::memset(&kept[static_cast<std::size_t>(digits)], '0', 2 * kBlock);
  return WriteShownDigitsText(out, negative, kept, e, digits);
}

// The text of PlainNumberText from the first step of the value's decimal form: 15 digits
// without their trailing zeros.
char* WritePlainDigitsText(char* out, bool negative, const EighteenDigits& eighteen) {
  constexpr int kPlainDigits = 15;
  KeptDigits kept;
  int e = 0;
  WriteKeptDigits(eighteen, kPlainDigits, kept.data(), e);
  std::memset(&kept[kPlainDigits], '0', 2 * kBlock);
  int shown = kPlainDigits;
  while (shown > 1 && kept[static_cast<std::size_t>(shown - 1)] == '0')
    --shown;
  return WriteShownDigitsText(out, negative, kept, e, shown);
}

// A text made another way, copied to `out`.
char* WriteText(char* out, std::string_view text) {
  return std::copy(text.begin(), text.end(), out);
}

// SignificantDigitsText for a count of digits from 1 to 17.
char* WriteExtendedText(char* out, long double x, int digits) {
  if (std::isnan(x)) return WriteText(out, "NAN");
  if (std::isinf(x)) return WriteText(out, x < 0 ? "-INF" : "INF");
  if (std::fabs(x) < std::numeric_limits<long double>::min()) {
    *out = '0';
    return out + 1;
  }
  return WriteKeptDigitsText(out, x < 0, EighteenDigitsOf(std::fabs(x)), digits);
}

int ClampedDigits(int digits) {
  return std::clamp(digits, ResultFormat::kMinDigits, ResultFormat::kMaxDigits);
}

}  // namespace

TFormatSettings FormatSettings{RegionalDecimalSeparator()};

std::string NumberToText(long double x, NumberFormat format, int precision, int digits) {
  precision = std::clamp(precision, 2, 18);
  digits = std::max(digits, 0);
  switch (format) {
    case NumberFormat::General: {
      const DecimalForm form = MakeDecimalForm(x, precision, std::nullopt);
      return WriteGeneral(form, precision, digits > 4 ? 0 : digits, form.digitCount);
    }
    case NumberFormat::Exponent:
      return WriteExponent(MakeDecimalForm(x, precision, std::nullopt), precision,
                           digits > 4 ? 0 : digits);
    case NumberFormat::Fixed:
      digits = std::min(digits, 18);
      return WriteFixed(MakeDecimalForm(x, precision, digits), precision, digits);
  }
  return {};
}

std::string PlainNumberText(long double x) {
  return NumberToText(x, NumberFormat::General, 15, 0);
}

std::string FormatResult(long double x) {
  return TextOrInf([x] {
    if (std::isnan(x)) return NumberToText(x, NumberFormat::Fixed, 6, 1);
    if (x == 0) return std::string("0");
    if (std::fabs(x) < 1) return NumberToText(x, NumberFormat::Exponent, 4, 1);
    return NumberToText(x, NumberFormat::Fixed, 6, 1);
  });
}

std::string SignificantDigitsText(long double x, int digits) {
  std::array<char, kNumberTextRoom> text;
  return {text.data(), WriteExtendedText(text.data(), x, ClampedDigits(digits))};
}

char* WriteSignificantDigitsText(char* out, double x, int digits) {
  digits = ClampedDigits(digits);
  if (const std::optional<EighteenDigits> eighteen = EighteenDigitsOfDouble(std::fabs(x))) {
    return WriteKeptDigitsText(out, x < 0, *eighteen, digits);
  }
  return WriteExtendedText(out, x, digits);
}

char* WritePlainNumberText(char* out, long double x) {
  const auto asDouble = static_cast<double>(x);
  if (asDouble == x) {
    if (const std::optional<EighteenDigits> eighteen = EighteenDigitsOfDouble(std::fabs(asDouble)))
      return WritePlainDigitsText(out, x < 0, *eighteen);
  }
  return WriteText(out, PlainNumberText(x));
}

void AppendPlainNumberText(std::string& text, long double x) {
  std::array<char, kNumberTextRoom> written;
  text.append(written.data(), WritePlainNumberText(written.data(), x));
}

std::optional<ResultFormat> ResultFormat::WithSignificantDigits(int digits) {
  if (digits < kMinDigits || digits > kMaxDigits) return std::nullopt;
  return ResultFormat(digits);
}

std::string ResultFormat::Result(long double x) const {
  return digits_ == 0 ? FormatResult(x) : SignificantDigitsText(x, digits_);
}

std::string ResultFormat::Plain(long double x) const {
  return digits_ == 0 ? PlainNumberText(x) : SignificantDigitsText(x, digits_);
}

std::string ResultFormat::ResultOrInf(const std::optional<long double>& x) const {
  return x ? Result(*x) : "INF";
}

char* ResultFormat::WriteResultOrInf(char* out, const std::optional<double>& x) const {
  if (x && digits_ != 0) return WriteSignificantDigitsText(out, *x, digits_);
  return WriteText(out, ResultOrInf(x));
}

void ResultFormat::AppendResultOrInf(std::string& text, const std::optional<double>& x) const {
  std::array<char, kNumberTextRoom> written;
  text.append(written.data(), WriteResultOrInf(written.data(), x));
}

}  // namespace ombrix
