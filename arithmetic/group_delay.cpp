#include "arithmetic/group_delay.h"

#include <cmath>
#include <cstddef>

#include "arithmetic/float_model.h"

namespace ombrix {
namespace {

// The whole turns to add to each angle so that no step between neighbours exceeds 180
// degrees. Kept apart from the angles, so that a sweep of many turns loses no digits.
std::vector<long double> UnwrappingTurns(const std::vector<long double>& degrees) {
  std::vector<long double> turns(degrees.size(), 0);
  for (std::size_t k = 1; k < degrees.size(); ++k) {
    const long double step = Sub(degrees[k], degrees[k - 1]);
    turns[k] = Sub(turns[k - 1], std::round(Div(step, 360)));
  }
  return turns;
}

// −Δφ / (360·Δf) between the points `from` and `to`.
long double DelayBetween(const std::vector<long double>& frequencies,
                         const std::vector<long double>& degrees,
                         const std::vector<long double>& turns, std::size_t from, std::size_t to) {
  const long double span = Sub(frequencies[to], frequencies[from]);
  if (!(span > 0)) throw EInvalidOp();
  const long double change =
      Add(Sub(degrees[to], degrees[from]), Mul(360, Sub(turns[to], turns[from])));
  return Div(-change, Mul(360, span));
}

}  // namespace

std::vector<std::optional<double>> GroupDelays(const std::vector<long double>& frequencies,
                                               const std::vector<long double>& degrees) {
  const std::size_t count = frequencies.size();
  std::vector<std::optional<double>> delays(count);
  if (count < 2 || degrees.size() != count) return delays;
  const std::vector<long double> turns = UnwrappingTurns(degrees);
  for (std::size_t k = 0; k < count; ++k) {
    const std::size_t from = k == 0 ? 0 : k - 1;
    const std::size_t to = k + 1 == count ? k : k + 1;
    delays[k] = ValueOrNothing(
        [&] { return RoundToDouble(DelayBetween(frequencies, degrees, turns, from, to)); });
  }
  return delays;
}

}  // namespace ombrix
