#include "arithmetic/number_text.h"

#include <algorithm>
#include <cmath>
#include <locale>
#include <stdexcept>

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
  digits = std::clamp(digits, ResultFormat::kMinDigits, ResultFormat::kMaxDigits);
  constexpr int kHighestPlainExponent = 15;  // plain below 1E15
  return WriteGeneral(MakeDecimalForm(x, digits, std::nullopt), kHighestPlainExponent, 0, digits);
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

}  // namespace ombrix
