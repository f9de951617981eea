// One calculator action run over its panel held in memory, as a command-line evaluation: the
// texts the panel's result fields would show and the numbers behind them, or the errors a
// terminal user can act on, each entry quoted as the user gave it. The caller adds the inputs.
//
//   a level panel of "-10" dBm at "50", CalculateLevels: results[0].shownText == "97.0 dBuv"
//   a gain panel of "1" and "0", CalculateGain: errors {"Floating point division by zero."}, 3
//   a load panel of "-1", "0", "50", CalculateLoad: errors {"Resistance >=0 required"}, 2
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "arithmetic/number_text.h"
#include "calculators/action_outcome.h"
#include "calculators/memory_panels.h"
#include "calculators/result_rows.h"
#include "cli/evaluation_record.h"
#include "entry/entry_field.h"

namespace ombrix::cli {

// An entry field of a panel as messages speak of it: its name on the command line and the
// text the user gave, before the action normalised it.
struct NamedEntry {
  const TextField* field;
  std::string name;
  std::string_view given;
};

// Runs `action` over `panel`, with its results in the format the panel was given, and says
// how it went. The quantities name the results; `entries` names every entry field of the
// panel; `status` is the panel's status line, where it has one.
EvaluationRecord RunAction(MemoryPanel& panel, const std::function<ActionOutcome()>& action,
                           const TextField* status, const std::vector<Quantity>& quantities,
                           std::span<const NamedEntry> entries);

// Runs one action over its panel with its results in `format`, as RunAction does.
template <typename Panel, typename Action>
EvaluationRecord Run(Panel& panel, const ResultFormat& format, Action action,
                     const std::vector<Quantity>& quantities, std::span<const NamedEntry> entries) {
  panel.ChooseFormat(format);
  const TextField* status = nullptr;
  if constexpr (requires { panel.Status(); }) status = &panel.Status();
  return RunAction(
      panel, [&panel, &action] { return action(panel); }, status, quantities, entries);
}

// The quantity and unit of each of `count` rows, as the calculator names them.
std::vector<Quantity> Quantities(int count, RowName (*rowName)(int));

// The number as a double, or none where it is infinite or beyond the double range (a linear
// gain may reach far beyond it).
std::optional<double> FiniteDouble(std::optional<long double> number);

}  // namespace ombrix::cli
