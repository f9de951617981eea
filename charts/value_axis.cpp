#include "charts/value_axis.h"

#include <algorithm>
#include <cmath>

#include "charts/tick_text.h"

namespace ombrix::charts {
namespace {

constexpr double kMostIntervals = 8;  // between the least and the greatest value
constexpr double kNarrowest = 1e-9;   // the least range, relative to the values

}  // namespace

ValueAxis ValueAxis::Spanning(double least, double greatest, double bottom, double top) {
  if (std::isnan(least) || std::isnan(greatest)) least = greatest = 0;
  least = std::clamp(least, -kLargestValue, kLargestValue);
  greatest = std::clamp(greatest, -kLargestValue, kLargestValue);
  // A range too narrow for its magnitude counts as a single value.
  if (!(greatest - least > kNarrowest * std::max({1.0, std::abs(least), std::abs(greatest)}))) {
    least -= 5;
    greatest = least + 10;
  }
  const double wanted = (greatest - least) / kMostIntervals;
  int exponent = static_cast<int>(std::floor(std::log10(wanted)));
  const double scaled = wanted / std::pow(10.0, exponent);
  int mantissa = scaled <= 1 ? 1 : scaled <= 2 ? 2 : scaled <= 5 ? 5 : 10;
  if (mantissa == 10) {
    mantissa = 1;
    ++exponent;
  }
  const double step = mantissa * std::pow(10.0, exponent);
  // The tolerance keeps a value that is a multiple of the step but for rounding on it.
  const auto first = static_cast<long long>(std::floor(least / step + 1e-9));
  const auto last = static_cast<long long>(std::ceil(greatest / step - 1e-9));
  return ValueAxis(mantissa, exponent, first, std::max(last, first + 1), bottom, top);
}

ValueAxis::ValueAxis(int stepMantissa, int stepExponent, long long first, long long last,
                     double bottom, double top)
    : stepMantissa_(stepMantissa),
      stepExponent_(stepExponent),
      first_(first),
      last_(last),
      bottom_(bottom),
      top_(top) {}

double ValueAxis::Value(long long step) const {
  return static_cast<double>(step * stepMantissa_) * std::pow(10.0, stepExponent_);
}

double ValueAxis::Y(double value) const {
  const double lowest = Lowest();
  return bottom_ + (value - lowest) / (Highest() - lowest) * (top_ - bottom_);
}

std::vector<AxisLabel> ValueAxis::Labels() const {
  std::vector<AxisLabel> labels;
  for (long long step = first_; step <= last_; ++step)
    labels.push_back({Y(Value(step)), ScaledIntegerText(step * stepMantissa_, stepExponent_)});
  return labels;
}

}  // namespace ombrix::charts
