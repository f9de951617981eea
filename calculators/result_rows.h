// The results of the calculators: what every panel offers for them, and for the calculators
// beyond the window's three the name and unit of each row, shared by every face of a
// calculator, and the text of a row.
#pragma once

#include <array>
#include <cstddef>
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

// Empties the first `count` result rows of a panel, as an action does before it reads.
template <typename Panel>
void ClearRows(Panel& panel, int count) {
  for (int row = 0; row < count; ++row)
    panel.Result(row).SetText("");
}

// Writes one row of a panel from its number: its text in `format` with `unit`, and the number
// behind it.
template <typename Panel>
void ShowRow(Panel& panel, const ResultFormat& format, int row, const std::optional<double>& value,
             std::string_view unit) {
  panel.Result(row).SetText(RowText(format, value, unit));
  panel.ResultValue(row, value);
}

// Writes the first `count` rows of a panel from their numbers: each text in the panel's
// format with the unit `rowName` gives it, and the number behind it.
template <typename Panel, std::size_t N>
void ShowRows(Panel& panel, const std::array<std::optional<double>, N>& rows, int count,
              RowName (*rowName)(int)) {
  const ResultFormat format = panel.Format();
  for (int row = 0; row < count; ++row)
    ShowRow(panel, format, row, rows[static_cast<std::size_t>(row)], rowName(row).unit);
}

}  // namespace ombrix
