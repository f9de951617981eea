/*
 * Runs the recorded operation chain of a matrix cell on one level at one impedance. Evaluate gives
 * each formula a fresh SharedStepEvaluator. A reused evaluator compares a formula with the steps
 * the previous one completed and resumes after the shared leading steps, from the value stored
 * after them. It records each step it runs. log10(Z) is taken only when a step first needs it, and
 * then kept.
 */
#include "arithmetic/level_formula.h"

#include <algorithm>

#include "arithmetic/float_model.h"
#include "arithmetic/power_of_ten.h"

namespace ombrix::level_formula {

long double Evaluate(const Formula& formula, long double level, long double impedance,
                     LogOfZero zero) {
  return SharedStepEvaluator(level, impedance, zero)(formula);
}

long double SharedStepEvaluator::operator()(const Formula& formula) {
  int step = SharedSteps(formula);
  // With no shared steps the chain starts from the level. Example: after x/10 then Pow10
  // completed, the formula x/10, Pow10, ·Z shares 2 steps, starts from valuesAfter_[1] and runs
  // only ·Z.
  long double value = step == 0 ? level_ : valuesAfter_[static_cast<std::size_t>(step - 1)];
  // The count is cut to the shared steps before anything runs, so if a step throws, completed_
  // never covers steps that did not finish for this formula.
  completed_.count = step;
  for (; step < formula.count; ++step) {
    const auto index = static_cast<std::size_t>(step);
    value = Apply(formula.operations[index], value);
    completed_.operations[index] = formula.operations[index];
    valuesAfter_[index] = value;
    // The count grows only after the step's value is stored, so a failing step is left out of
    // later sharing.
    completed_.count = step + 1;
  }
  return value;
}

int SharedStepEvaluator::SharedSteps(const Formula& formula) const {
  // Only the first steps of the shorter chain can match; entries beyond completed_.count are stale
  // and never compared.
  const int comparable = std::min(formula.count, completed_.count);
  int step = 0;
  while (step < comparable && formula.operations[static_cast<std::size_t>(step)] ==
                                  completed_.operations[static_cast<std::size_t>(step)]) {
    ++step;
  }
  return step;
}

long double SharedStepEvaluator::LogImpedance() {
  // log10(Z) fails at 0 whatever logOfZero_ says; after a failure the cache stays empty and the
  // next formula tries again.
  if (!logImpedance_) logImpedance_ = ombrix::Log10(impedance_);
  return *logImpedance_;
}

long double SharedStepEvaluator::Apply(const Operation& operation, long double value) {
  const long double c = operation.constant;
  switch (operation.step) {
    case Step::kAdd:
      return Add(value, c);
    case Step::kSub:
      return Sub(value, c);
    case Step::kMul:
      return Mul(value, c);
    case Step::kDiv:
      return Div(value, c);
    case Step::kAddLogImpedance:
      return Add(value, Mul(c, LogImpedance()));
    case Step::kSubLogImpedance:
      return Sub(value, Mul(c, LogImpedance()));
    case Step::kMulImpedance:
      return Mul(value, impedance_);
    case Step::kDivImpedance:
      return Div(value, impedance_);
    case Step::kSquare:
      return Mul(value, value);
    case Step::kLog10:
      // Only the logarithm of the level itself follows the chosen treatment of 0.
      return ombrix::Log10(value, logOfZero_);
    case Step::kPowerOfTen:
      return PowerOfTen(value);
    case Step::kSqrt:
      return ombrix::Sqrt(value);
  }
  // A step value outside the listed enumerators leaves the value unchanged.
  return value;
}

}  // namespace ombrix::level_formula
