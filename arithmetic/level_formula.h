// The notation of the level conversion matrix: each cell is written as a C++ expression that
// reads like its formula, and is recorded at compile time as the chain of checked operations
// that evaluates it from left to right, the way the formula is written.
//
//   x - 20 * L + 60
//       evaluates Add(Sub(x, Mul(20, Log10(Z))), 60); L = log10(Z) is taken inside the cell,
//       and only by the cells that use it
//   Sqrt(Pow10(x / 10) * Z * 1e-3L) * 1e6L
//       evaluates Mul(Sqrt(Mul(Mul(PowerOfTen(Div(x, 10)), Z), 1e-3L)), 1e6L)
#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>

#include "arithmetic/float_model.h"

namespace ombrix::level_formula {

enum class Step : std::uint8_t {
  kAdd,
  kSub,
  kMul,
  kDiv,
  kAddLogImpedance,  // + constant·L
  kSubLogImpedance,  // − constant·L
  kMulImpedance,
  kDivImpedance,
  kSquare,
  kLog10,
  kPowerOfTen,
  kSqrt,
};

struct Operation {
  Step step;
  long double constant;

  constexpr bool operator==(const Operation&) const = default;
};

// The operations applied in turn to the value x. The longest cells take six steps, for
// instance sqrt(10^(x/10)·Z·1e-12)·1e6.
struct Formula {
  static constexpr int kMaxSteps = 6;

  std::array<Operation, kMaxSteps> operations{};
  int count = 0;

  constexpr bool IsBareValue() const { return count == 0; }

  constexpr Formula Then(Step step, long double constant = 0) const {
    if (count == kMaxSteps) throw std::length_error("a level formula takes at most six steps");
    Formula next = *this;
    next.operations[static_cast<std::size_t>(count)] = {step, constant};
    ++next.count;
    return next;
  }
};

// The formula for the value `level` at the impedance `impedance`; raises what the failing
// step raises. `zero` says what the logarithm of a level of 0 is (log10(Z) fails at 0 either way).
long double Evaluate(const Formula& formula, long double level, long double impedance,
                     LogOfZero zero = LogOfZero::kFails);

// Evaluates formulas one after another for the same value and impedance, as Evaluate would,
// without repeating work: a formula starts after the leading steps it shares with the steps
// the one before completed, from the value they gave, and log10(Z), once taken, is kept. Every
// step that runs is a step Evaluate would run on the same operands, so results and failures
// are Evaluate's.
class SharedStepEvaluator {
 public:
  SharedStepEvaluator(long double level, long double impedance, LogOfZero zero = LogOfZero::kFails)
      : level_(level), impedance_(impedance), logOfZero_(zero) {}

  long double operator()(const Formula& formula);

 private:
  int SharedSteps(const Formula& formula) const;
  long double Apply(const Operation& operation, long double value);
  long double LogImpedance();

  long double level_;
  long double impedance_;
  LogOfZero logOfZero_;
  std::optional<long double> logImpedance_;
  Formula completed_;  // the last formula's steps up to the one that failed, if one did
  std::array<long double, Formula::kMaxSteps> valuesAfter_{};  // the value after each of them
};

// The symbols of the formula tables: x the value, Z the impedance, L = log10(Z).
inline constexpr Formula x{};
struct ImpedanceSymbol {};
inline constexpr ImpedanceSymbol Z{};
struct LogImpedanceSymbol {};
inline constexpr LogImpedanceSymbol L{};
struct LogImpedanceTerm {
  int factor;
};

// Constants are whole numbers or extended literals such as 1e-3L. A double literal (1e-3) is
// not the extended value nearest its decimal, so the notation refuses it.
template <typename T>
concept ExactConstant = std::same_as<T, int> || std::same_as<T, long double>;

template <ExactConstant T>
constexpr Formula operator+(const Formula& f, T c) {
  return f.Then(Step::kAdd, c);
}
template <ExactConstant T>
constexpr Formula operator-(const Formula& f, T c) {
  return f.Then(Step::kSub, c);
}
template <ExactConstant T>
constexpr Formula operator*(const Formula& f, T c) {
  return f.Then(Step::kMul, c);
}
// c·f, as in 20·log10(x): a product is the same whichever operand comes first.
template <ExactConstant T>
constexpr Formula operator*(T c, const Formula& f) {
  return f.Then(Step::kMul, c);
}
template <ExactConstant T>
constexpr Formula operator/(const Formula& f, T c) {
  return f.Then(Step::kDiv, c);
}

constexpr LogImpedanceTerm operator*(int factor, LogImpedanceSymbol) {
  return {factor};
}
constexpr Formula operator+(const Formula& f, LogImpedanceTerm term) {
  return f.Then(Step::kAddLogImpedance, term.factor);
}
constexpr Formula operator-(const Formula& f, LogImpedanceTerm term) {
  return f.Then(Step::kSubLogImpedance, term.factor);
}

constexpr Formula operator*(const Formula& f, ImpedanceSymbol) {
  return f.Then(Step::kMulImpedance);
}
constexpr Formula operator/(const Formula& f, ImpedanceSymbol) {
  return f.Then(Step::kDivImpedance);
}

// x·x, the only product of two formulas the tables write.
constexpr Formula operator*(const Formula& f, const Formula& g) {
  if (!f.IsBareValue() || !g.IsBareValue()) throw std::logic_error("only x·x multiplies formulas");
  return f.Then(Step::kSquare);
}
// (10^(x/20))²: one power of ten multiplied by itself.
constexpr Formula Squared(const Formula& f) {
  return f.Then(Step::kSquare);
}
constexpr Formula Log10(const Formula& f) {
  return f.Then(Step::kLog10);
}
// 10^(e), formed by PowerOfTen.
constexpr Formula Pow10(const Formula& f) {
  return f.Then(Step::kPowerOfTen);
}
constexpr Formula Sqrt(const Formula& f) {
  return f.Then(Step::kSqrt);
}

}  // namespace ombrix::level_formula
