#include "arithmetic/group_delay.h"

#include <cmath>

#include "arithmetic/float_model.h"

namespace ombrix {
namespace {

// The whole turns a step of the angle is folded by, so that it is at most 180 degrees.
long double TurnsOfStep(long double from, long double to) {
  return std::round(Div(Sub(to, from), 360));
}

}  // namespace

long double GroupDelay(const PhasePoint& before, const PhasePoint& at, const PhasePoint& after) {
  const long double span = Sub(after.frequency, before.frequency);
  if (!(span > 0)) throw EInvalidOp();
  // The turns added at `at` and at `after`, counted from `before`: whole numbers, so exact.
  const long double turnsAt = Sub(0.0L, TurnsOfStep(before.degrees, at.degrees));
  const long double turnsAfter = Sub(turnsAt, TurnsOfStep(at.degrees, after.degrees));
  const long double change = Add(Sub(after.degrees, before.degrees), Mul(360, turnsAfter));
  return Div(-change, Mul(360, span));
}

}  // namespace ombrix
