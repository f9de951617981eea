#include "window/display_scaling.h"

#include "arithmetic/float_model.h"

namespace ombrix {
namespace {

constexpr long double kReferenceWidth = 1920;
constexpr long double kFactor = 100;
constexpr int kUnscaled = 100;

}  // namespace

int ScreenWidthPercentage(int screenWidth) {
  const long double width = screenWidth;
  long double percentage = kFactor;
  if (width > kReferenceWidth)
    percentage = Mul(Div(width, kReferenceWidth), kFactor);
  else if (width < kReferenceWidth)
    percentage = Sub(kFactor, Mul(Sub(Div(kReferenceWidth, width), 1), kFactor));
  // Bounded by the range of int widths: from -191800 at one pixel to about 1.2e8.
  return static_cast<int>(RoundToInteger(percentage));
}

int WindowScalePercentage(int screenWidth, const FitsAtPercentage& fits) {
  const int byWidth = screenWidth > 0 ? ScreenWidthPercentage(screenWidth) : 0;
  const int wanted = byWidth > 0 ? byWidth : kUnscaled;
  if (fits(wanted)) return wanted;
  // The largest that fits lies in [low, high): fits(low) or low is 1, and !fits(high).
  int low = 1;
  int high = wanted;
  while (high - low > 1) {
    const int middle = low + (high - low) / 2;
    (fits(middle) ? low : high) = middle;
  }
  return low;
}

}  // namespace ombrix
