// The results of the calculators: what every panel offers for them, and for the calculators
// beyond the window's three the name and unit of each row, shared by every face of a
// calculator, and the text of a row.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "arithmetic/float_model.h"
#include "arithmetic/number_text.h"

namespace ombrix {

// The quantity a result row shows and the unit its number is written with, the same on every
// face of a calculator: {"return loss", "dB"}, {"reflection coefficient", ""}.
struct RowName {
  std::string_view quantity;
  std::string_view unit;
};

// What every calculator's panel offers beside its fields: the format of its result texts, and
// a hook that hears the number behind each result. The window's panels keep both defaults,
// the window's formats and no numbers.
class ResultPanel {
 public:
  virtual ~ResultPanel() = default;

  virtual ResultFormat Format() const { return {}; }
  // Hears the number behind each result text as the text is written: none where the text
  // shows "INF".
  virtual void ResultValue(int /*row*/, std::optional<long double> /*value*/) {}
};

// The number in `format`, a blank and the unit where there is one; "INF" alone where the
// computation left no value.
std::string RowText(const ResultFormat& format, const std::optional<double>& value,
                    std::string_view unit);

// A row's value: the computation's extended result rounded once to double, or nothing where
// the computation fails.
template <typename Computation>
std::optional<double> GuardedRowValue(Computation&& computation) {
  return ValueOrNothing([&] { return RoundToDouble(computation()); });
}

}  // namespace ombrix
