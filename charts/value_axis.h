// The linear value axis of a chart: the smallest round step (1, 2 or 5 times a power of ten)
// that parts the values' range into at most eight, from a multiple of the step at or below the
// least value to one at or above the greatest, drawn from `bottom` up to `top` (pixels grow
// downwards):
//
//   ValueAxis::Spanning(12.3, 79, 400, 0): steps of 10 from 10 to 80, Y(10) == 400, Y(80) == 0
//   ValueAxis::Spanning(-0.3, 0.8, 400, 0): steps of 0.2 from −0.4 to 0.8
#pragma once

#include <vector>

#include "charts/frequency_axis.h"

namespace ombrix::charts {

class ValueAxis {
 public:
  // Values beyond ±kLargestValue count as that; an empty range, or one narrower than a
  // billionth of its values, becomes the ten units around its least value.
  static constexpr double kLargestValue = 1e9;

  static ValueAxis Spanning(double least, double greatest, double bottom, double top);

  double Lowest() const { return Value(first_); }
  double Highest() const { return Value(last_); }
  double Y(double value) const;
  double Bottom() const { return bottom_; }
  double Top() const { return top_; }

  // One label per step, from the bottom up, at its pixel position.
  std::vector<AxisLabel> Labels() const;

 private:
  ValueAxis(int stepMantissa, int stepExponent, long long first, long long last, double bottom,
            double top);
  double Value(long long step) const;

  int stepMantissa_;  // the step is stepMantissa_ × 10^stepExponent_
  int stepExponent_;
  long long first_;  // the axis runs from first_ to last_ steps
  long long last_;
  double bottom_;
  double top_;
};

}  // namespace ombrix::charts
