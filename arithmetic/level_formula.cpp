#include "arithmetic/level_formula.h"

#include "arithmetic/float_model.h"
#include "arithmetic/power_of_ten.h"

namespace ombrix::level_formula {

long double Evaluate(const Formula& formula, long double level, long double impedance) {
  long double value = level;
  for (int i = 0; i < formula.count; ++i) {
    const auto [step, c] = formula.operations[static_cast<std::size_t>(i)];
    switch (step) {
      case Step::kAdd:
        value = Add(value, c);
        break;
      case Step::kSub:
        value = Sub(value, c);
        break;
      case Step::kMul:
        value = Mul(value, c);
        break;
      case Step::kDiv:
        value = Div(value, c);
        break;
      case Step::kAddLogImpedance:
        value = Add(value, Mul(c, ombrix::Log10(impedance)));
        break;
      case Step::kSubLogImpedance:
        value = Sub(value, Mul(c, ombrix::Log10(impedance)));
        break;
      case Step::kMulImpedance:
        value = Mul(value, impedance);
        break;
      case Step::kDivImpedance:
        value = Div(value, impedance);
        break;
      case Step::kSquare:
        value = Mul(value, value);
        break;
      case Step::kLog10:
        value = ombrix::Log10(value);
        break;
      case Step::kPowerOfTen:
        value = PowerOfTen(value);
        break;
      case Step::kSqrt:
        value = ombrix::Sqrt(value);
        break;
    }
  }
  return value;
}

}  // namespace ombrix::level_formula
