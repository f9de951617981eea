// The logarithmic frequency axis of a chart: where a frequency lies across the plot, its
// ticks at 1 to 9 times each power of ten, and which of them carry a label so that no two
// labels meet. Over 150 kHz to 30 MHz drawn from x = 0 to 1000:
//
//   axis.X(150e3) == 0    axis.X(1e6) ≈ 358.1    axis.X(30e6) == 1000
//   labels "200 kHz", "300 kHz", "500 kHz", "1 MHz", ... "30 MHz" where they fit
//
// A linear axis, as an S-parameter sweep is drawn, has its ticks at round steps of 1, 2 or 5
// times a power of ten: over 1 to 3 GHz "1 GHz", "1.2 GHz", ... "3 GHz".
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace ombrix::charts {

// mantissa × 10^exponent Hz, mantissa 1 to 9; a decade when the mantissa is 1. On a linear
// axis every tick is a step, a multiple of the step's mantissa, and counts as a decade.
struct FrequencyTick {
  long long mantissa;
  int exponent;
  double frequency;
};

struct AxisLabel {
  double position;  // in pixels along the axis
  std::string text;
};

class FrequencyAxis {
 public:
  // lowest < highest, both positive and finite.
  FrequencyAxis(double lowest, double highest, double left, double right, bool linear = false);

  double Lowest() const { return lowest_; }
  double Highest() const { return highest_; }
  double Left() const { return left_; }
  double Right() const { return right_; }
  double X(double frequency) const;
  double FrequencyAt(double x) const;  // the inverse of X

  std::vector<FrequencyTick> Ticks() const;
  bool Linear() const { return linear_; }

  // The labelled ticks: the richest of the sets {1}, {1, 2, 5}, {1, 2, 3, 5} and 1 to 9 times
  // each decade (with decades skipped where even they crowd) whose labels, `textWidth` wide
  // and centred on their tick, stay `gap` apart; then the axis's ends, to three digits, where
  // they are no tick and there is room.
  std::vector<AxisLabel> Labels(const std::function<double(const std::string&)>& textWidth,
                                double gap) const;

 private:
  double lowest_;
  double highest_;
  double left_;
  double right_;
  bool linear_;
  double logLowest_;
  double pixelsPerDecade_;
  double pixelsPerHertz_;
  int stepMantissa_ = 1;  // a linear axis's step is stepMantissa_ × 10^stepExponent_ Hz
  int stepExponent_ = 0;
};

}  // namespace ombrix::charts
