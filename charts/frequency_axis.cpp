/*
 * Maps frequencies to pixels along the axis, on log10 or linearly, and picks ticks and labels that
 * do not overlap. The constructor precomputes both scale factors, and for a linear axis a step of
 * 1, 2 or 5 times a power of ten; X and FrequencyAt use them as inverses of each other. Labels
 * takes Ticks, thins the labelled ones until no two extents come within the gap, then adds the
 * axis ends.
 */
#include "charts/frequency_axis.h"

#include <algorithm>
#include <cmath>

#include "charts/tick_text.h"

namespace ombrix::charts {
namespace {

// A tick lies on the axis when it is within this fraction of the axis's ends.
constexpr double kEndTolerance = 1e-9;
// A linear axis has at most this many steps.
constexpr double kLinearSteps = 10;

// The mantissas labelled, from the sparsest set to the fullest.
const std::vector<std::vector<int>> kLabelledMantissas{
    {1}, {1, 2, 5}, {1, 2, 3, 5}, {1, 2, 3, 4, 5, 6, 7, 8, 9}};

struct Extent {
  double from;
  double to;
};

Extent ExtentOf(const AxisLabel& label, const std::function<double(const std::string&)>& width) {
  const double half = width(label.text) / 2;
  return {label.position - half, label.position + half};
}

// Only neighbours are compared, so the labels must already be in ascending position.
bool Crowded(const std::vector<AxisLabel>& labels,
             const std::function<double(const std::string&)>& width, double gap) {
  for (std::size_t k = 1; k < labels.size(); ++k)
    if (ExtentOf(labels[k - 1], width).to + gap > ExtentOf(labels[k], width).from) return true;
  return false;
}

// This is the usual interval overlap test, with each extent widened by the gap.
bool Fits(const AxisLabel& label, const std::vector<AxisLabel>& labels,
          const std::function<double(const std::string&)>& width, double gap) {
  const Extent extent = ExtentOf(label, width);
  return std::none_of(labels.begin(), labels.end(), [&](const AxisLabel& other) {
    const Extent taken = ExtentOf(other, width);
    return extent.from < taken.to + gap && taken.from < extent.to + gap;
  });
}

// The frequency to three significant digits, as an integer and a power of ten.
AxisLabel EndLabel(double frequency, double position) {
  // Worked example: 150 kHz gives floor(log10) = 5, so the exponent is 3 and the mantissa 150.
  // 999.6 Hz gives exponent 0 and rounds to 1000, which then becomes 100 × 10^1.
  int exponent = static_cast<int>(std::floor(std::log10(frequency))) - 2;
  long long mantissa = std::llround(frequency / std::pow(10.0, exponent));
  if (mantissa >= 1000) {  // rounded up to the next decade
    mantissa /= 10;
    ++exponent;
  }
  return {position, FrequencyText(mantissa, exponent)};
}

}  // namespace

FrequencyAxis::FrequencyAxis(double lowest, double highest, double left, double right, bool linear)
    : lowest_(lowest),
      highest_(highest),
      left_(left),
      right_(right),
      linear_(linear),
      logLowest_(std::log10(lowest)),
      pixelsPerDecade_((right - left) / (std::log10(highest) - std::log10(lowest))),
      pixelsPerHertz_((right - left) / (highest - lowest)) {
  // The least step of 1, 2 or 5 times a power of ten that leaves at most ten steps.
  const double least = (highest - lowest) / kLinearSteps;
  // Worked example: from 1 to 3 GHz, least is 2e8 and the exponent is 8. A step of 1 × 10^8 is too
  // small and 2 × 10^8 fits. A least above 5 × 10^n falls through to 10, which is folded into 1 ×
  // 10^(n+1).
  stepExponent_ = static_cast<int>(std::floor(std::log10(least)));
  for (const int mantissa : {1, 2, 5, 10}) {
    stepMantissa_ = mantissa;
    if (mantissa * std::pow(10.0, stepExponent_) >= least * (1 - kEndTolerance)) break;
  }
  if (stepMantissa_ == 10) {
    stepMantissa_ = 1;
    ++stepExponent_;
  }
}

double FrequencyAxis::X(double frequency) const {
  if (linear_) return left_ + (frequency - lowest_) * pixelsPerHertz_;
  return left_ + (std::log10(frequency) - logLowest_) * pixelsPerDecade_;
}

double FrequencyAxis::FrequencyAt(double x) const {
  if (linear_) return lowest_ + (x - left_) / pixelsPerHertz_;
  return std::pow(10.0, logLowest_ + (x - left_) / pixelsPerDecade_);
}

std::vector<FrequencyTick> FrequencyAxis::Ticks() const {
  std::vector<FrequencyTick> ticks;
  if (linear_) {
    const double scale = std::pow(10.0, stepExponent_);
    const double step = stepMantissa_ * scale;
    // Ticks are whole multiples of the step lying within the range. The tolerance keeps an end
    // that is a multiple except for rounding. With a 200 MHz step, the tick at 1.2 GHz is count 6,
    // mantissa 12, exponent 8.
    const auto first = static_cast<long long>(std::ceil(lowest_ / step * (1 - kEndTolerance)));
    const auto last = static_cast<long long>(std::floor(highest_ / step * (1 + kEndTolerance)));
    for (long long count = first; count <= last; ++count)
      ticks.push_back({count * stepMantissa_, stepExponent_, static_cast<double>(count) * step});
    return ticks;
  }
  const int first = static_cast<int>(std::floor(std::log10(lowest_)));
  const int last = static_cast<int>(std::floor(std::log10(highest_)));
  for (int exponent = first; exponent <= last; ++exponent) {
    const double decade = std::pow(10.0, exponent);
    for (int mantissa = 1; mantissa <= 9; ++mantissa) {
      const double frequency = mantissa * decade;
      if (frequency >= lowest_ * (1 - kEndTolerance) && frequency <= highest_ * (1 + kEndTolerance))
        ticks.push_back({mantissa, exponent, frequency});
    }
  }
  return ticks;
}

std::vector<AxisLabel> FrequencyAxis::Labels(
    const std::function<double(const std::string&)>& textWidth, double gap) const {
  const std::vector<FrequencyTick> ticks = Ticks();
  if (linear_) {
    // Every tick where they fit, else every second, fifth, tenth...
    std::vector<AxisLabel> labels;
    // Strides run 1, 2, 5, 10, 20, 40 and on. The mantissa divided by the step mantissa is the
    // tick's count from zero. The loop stops once the labels are not crowded or at most one
    // remains.
    for (std::size_t stride = 1;; stride = stride == 2 ? 5 : stride * 2) {
      labels.clear();
      for (const FrequencyTick& tick : ticks)
        if (tick.mantissa / stepMantissa_ % static_cast<long long>(stride) == 0)
          labels.push_back({X(tick.frequency), FrequencyText(tick.mantissa, tick.exponent)});
      if (!Crowded(labels, textWidth, gap) || labels.size() <= 1) return labels;
    }
  }
  const auto labelsOf = [&](const std::vector<int>& mantissas, int decadeStride) {
    std::vector<AxisLabel> labels;
    for (const FrequencyTick& tick : ticks) {
      // A decade is labelled when its exponent is a multiple of the decade stride. Other mantissas
      // are labelled only when no decade is skipped.
      const bool wanted = tick.mantissa == 1
                              ? tick.exponent % decadeStride == 0
                              : decadeStride == 1 && std::find(mantissas.begin(), mantissas.end(),
                                                               tick.mantissa) != mantissas.end();
      if (wanted)
        labels.push_back({X(tick.frequency), FrequencyText(tick.mantissa, tick.exponent)});
    }
    return labels;
  };

  std::vector<AxisLabel> labels;
  // The fullest set is tried first. If even {1} crowds, the loop below skips every second decade,
  // then keeps two of every three, and so on.
  for (auto set = kLabelledMantissas.rbegin(); set != kLabelledMantissas.rend(); ++set) {
    labels = labelsOf(*set, 1);
    if (!Crowded(labels, textWidth, gap)) break;
  }
  for (int stride = 2; Crowded(labels, textWidth, gap); ++stride)
    labels = labelsOf({1}, stride);

  // An end whose text a tick already shows is not repeated, and an end that meets a label is left
  // out. The sort restores position order after the ends are appended.
  for (const double end : {lowest_, highest_}) {
    const AxisLabel label = EndLabel(end, X(end));
    const bool onTick = std::any_of(labels.begin(), labels.end(), [&](const AxisLabel& other) {
      return other.text == label.text;
    });
    if (!onTick && Fits(label, labels, textWidth, gap)) labels.push_back(label);
  }
  std::sort(labels.begin(), labels.end(),
            [](const AxisLabel& a, const AxisLabel& b) { return a.position < b.position; });
  return labels;
}

}  // namespace ombrix::charts
