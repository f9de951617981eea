// The floating-point model every calculation runs on: x87 extended precision, and checked
// operations that raise EInvalidOp, EZeroDivide or EOverflow at the failing step.
//
// Failures are found by testing operands and results, never by hardware traps, so no
// library running in the same process can trip them. Underflow and inexact results pass
// silently; NaN operands propagate without failing.
//
//   Div(1, 0)    raises EZeroDivide      Div(0, 0)  raises EInvalidOp
//   Log10(0)     raises EZeroDivide      Log10(+inf) is +inf
//   Log10(0, LogOfZero::kIsMinusInfinity) is -inf
//   Log10OnePlus(1e-30) is 4.343e-31     Log10OnePlus(-1) raises EZeroDivide
//   ArcTan2(0, 0) raises EInvalidOp      ArcTan2(1, 0) is π/2
//   RoundToDouble(1e400L) raises EOverflow, RoundToDouble(1e-400L) is 0
//   RoundToInteger(102.5) is 102 (halves go to the even neighbour)
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "arithmetic/arc_tangent.h"
#include "arithmetic/decimal_logarithm.h"

namespace ombrix {

static_assert(std::numeric_limits<long double>::digits == 64,
              "the arithmetic needs x87 extended precision: a 64-bit significand");

class FloatingPointError : public std::runtime_error {
 protected:
  explicit FloatingPointError(const char* message) : std::runtime_error(message) {}
};

class EInvalidOp : public FloatingPointError {
 public:
  EInvalidOp() : FloatingPointError("Invalid floating point operation") {}
};

class EZeroDivide : public FloatingPointError {
 public:
  EZeroDivide() : FloatingPointError("Floating point division by zero") {}
};

class EOverflow : public FloatingPointError {
 public:
  EOverflow() : FloatingPointError("Floating point overflow") {}
};

// Sets the floating-point unit to 64-bit significand precision, round to nearest with ties
// to even, every exception masked, and clears its pending flags. Called once at start and
// again before a failure is handled.
void ConfigureFloatingPointUnit();

// The text an error box shows for an error that reached the top level: the message, with
// "." appended when its last character sorts after ".": "Floating point overflow.".
std::string UnguardedFailureText(std::string_view message);

// After a failure that left an action: sets the floating-point unit right again and gives
// the failure's UnguardedFailureText.
std::string RecoverFromUnguardedFailure(const std::exception& failure);

namespace detail {

// A result that became infinite from finite operands left the extended range.
inline long double CheckRange(long double result) {
  if (std::isinf(result)) throw EOverflow();
  return result;
}

}  // namespace detail

inline long double Add(long double x, long double y) {
  if (std::isinf(x) || std::isinf(y)) {
    if (std::isinf(x) && std::isinf(y) && std::signbit(x) != std::signbit(y)) throw EInvalidOp();
    return x + y;
  }
  return detail::CheckRange(x + y);
}

inline long double Sub(long double x, long double y) {
  return Add(x, -y);
}

inline long double Mul(long double x, long double y) {
  if (std::isinf(x) || std::isinf(y)) {
    if (x == 0 || y == 0) throw EInvalidOp();
    return x * y;
  }
  return detail::CheckRange(x * y);
}

inline long double Div(long double x, long double y) {
  if (y == 0) {
    if (x == 0) throw EInvalidOp();
    if (std::isfinite(x)) throw EZeroDivide();
    return x / y;
  }
  if (std::isinf(x) || std::isinf(y)) {
    if (std::isinf(x) && std::isinf(y)) throw EInvalidOp();
    return x / y;
  }
  return detail::CheckRange(x / y);
}

inline long double Log10(long double x) {
  if (x == 0) throw EZeroDivide();
  if (x < 0) throw EInvalidOp();
  if (!std::isfinite(x)) return x;
  return DecimalLogarithm(x);
}

// How a logarithm takes an operand of 0: as the failure it is to the window's calculators, or as
// the true value −∞, which the toolbox's tools show as the level of nothing at all.
enum class LogOfZero { kFails, kIsMinusInfinity };

inline long double Log10(long double x, LogOfZero zero) {
  if (x == 0 && zero == LogOfZero::kIsMinusInfinity) {
    return -std::numeric_limits<long double>::infinity();
  }
  return Log10(x);
}

// log10(1 + u) with u kept whole, for a u near 0 that 1 + u would round away; fails where
// Log10(1 + u) does.
inline long double Log10OnePlus(long double u) {
  if (u == -1) throw EZeroDivide();
  if (u < -1) throw EInvalidOp();
  if (!std::isfinite(u)) return u;
  return DecimalLogarithmOfOnePlus(u);
}

inline long double Sqrt(long double x) {
  if (x < 0) throw EInvalidOp();
  return std::sqrt(x);
}

// The angle of the point (x, y) in radians, from −π up to π inclusive (−π only where the true
// angle rounds to it). The point (0, 0) has no angle
// and two infinities none either: both fail as 0 / 0 and ∞ / ∞ do.
inline long double ArcTan2(long double y, long double x) {
  if ((y == 0 && x == 0) || (std::isinf(y) && std::isinf(x))) throw EInvalidOp();
  return PointAngle(y, x);
}

// 2^x; a finite x whose power leaves the extended range fails, 2^-inf is 0.
inline long double Exp2(long double x) {
  if (std::isinf(x)) return std::exp2(x);
  return detail::CheckRange(std::exp2(x));
}

// x · 2^n for a whole n of any size: the result is rounded once, a finite non-zero x beyond
// the extended range fails, and a result below it becomes subnormal or 0.
//   ScaleByPowerOfTwo(3, 2) == 12    ScaleByPowerOfTwo(1, 1e300) raises EOverflow
inline long double ScaleByPowerOfTwo(long double x, long double n) {
  if (std::isnan(n)) return n;
  if (x == 0 || !std::isfinite(x)) return x;
  // Scaling by 2^65536 overflows every non-zero extended value and 2^-65536 underflows it.
  constexpr long double kDecisiveExponent = 65536;
  const long exponent = static_cast<long>(std::clamp(n, -kDecisiveExponent, kDecisiveExponent));
  return detail::CheckRange(std::scalbln(x, exponent));
}

// Storing into a double: rounds to nearest; a finite value beyond the double range fails,
// while infinities stay infinite and values below it become subnormal or zero.
inline double RoundToDouble(long double x) {
  const double rounded = static_cast<double>(x);
  if (std::isinf(rounded) && !std::isinf(x)) throw EOverflow();
  return rounded;
}

// x rounded to the nearest whole number, a value halfway between two going to the even one;
// NaN, an infinity or a whole number outside the 64-bit integer range fails.
//   RoundToInteger(12.5) == 12    RoundToInteger(13.5) == 14    RoundToInteger(-0.5) == 0
inline long long RoundToInteger(long double x) {
  constexpr long double kIntegerLimit = 0x1p63L;
  long double whole = std::round(x);  // halves away from zero
  if (std::fabs(whole - x) == 0.5L && std::fmod(whole, 2.0L) != 0) whole -= std::copysign(1.0L, x);
  if (!(whole >= -kIntegerLimit && whole < kIntegerLimit)) throw EInvalidOp();
  return static_cast<long long>(whole);
}

// Runs a computation; any floating-point failure inside it yields no value.
template <typename Computation>
auto ValueOrNothing(Computation&& computation) -> std::optional<decltype(computation())> {
  try {
    return computation();
  } catch (const FloatingPointError&) {
    ConfigureFloatingPointUnit();
    return std::nullopt;
  }
}

// Runs a computation that yields a text; any floating-point failure inside it yields "INF".
template <typename Computation>
std::string TextOrInf(Computation&& computation) {
  try {
    return computation();  // straight into the result: every shown number passes through here
  } catch (const FloatingPointError&) {
    ConfigureFloatingPointUnit();
    return "INF";
  }
}

}  // namespace ombrix
