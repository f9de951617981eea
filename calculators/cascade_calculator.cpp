/*
 * Validates a chain of stages and shows its cascade results. CalculateCascade clears the rows and
 * refuses an empty chain or a blank noise figure before anything is parsed. It then reads every
 * stage's entries through one EntryReading and refuses a noise figure below 0 dB. Accepted entries
 * are echoed, narrowed to doubles and passed to the cascade arithmetic. The excess-noise parts are
 * computed once and shared by the noise figure, noise temperature and share rows, and
 * FirstStageShareRow decides where the shares start.
 */
#include "calculators/cascade_calculator.h"

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "arithmetic/float_model.h"
#include "arithmetic/noise_cascade.h"
#include "arithmetic/thermal_noise.h"
#include "calculators/entry_reading.h"

namespace ombrix {
namespace {

// Indexed by CascadeRow; the stage shares have no entry here and are named by StageShareQuantity.
constexpr std::array<RowName, kCascadeOutputInterceptRow + 1> kRowNames = {{
    {"total gain", "dB"},
    {"noise figure", "dB"},
    {"noise temperature", "K"},
    {"input IP3", "dBm"},
    {"output IP3", "dBm"},
}};

// Empty text also counts as blank, since find_first_not_of then finds nothing and returns npos.
bool IsBlank(const std::string& text) {
  return text.find_first_not_of(" \t") == std::string::npos;
}

// The first stage whose noise figure is blank.
TextField* StageWithoutNoiseFigure(CascadePanel& panel) {
  for (int stage = 0; stage < panel.StageCount(); ++stage) {
    TextField& figure = panel.NoiseFigureEntry(stage);
    if (IsBlank(figure.Text())) return &figure;
  }
  return nullptr;
}

// The first stage whose noise figure is below 0 dB.
TextField* StageBelowNoNoise(CascadePanel& panel, const std::vector<CascadeStage>& stages) {
  for (std::size_t stage = 0; stage < stages.size(); ++stage) {
    // Written as a negated >= so that a NaN noise figure would be refused along with negative
    // ones.
    if (!(stages[stage].noiseFigureDb >= 0))
      return &panel.NoiseFigureEntry(static_cast<int>(stage));
  }
  return nullptr;
}

}  // namespace

RowName CascadeRowName(int row) {
  return kRowNames.at(static_cast<std::size_t>(row));
}

std::string StageShareQuantity(int stage) {
  return "stage " + std::to_string(stage + 1) + " noise contribution";
}

ActionOutcome CalculateCascade(CascadePanel& panel) {
  const int stageCount = panel.StageCount();
  const bool hasIntercepts = panel.HasIntercepts();
  // Clears as many rows as the current layout has, e.g. three stages with intercepts give 5 + 3 =
  // 8 rows.
  ClearRows(panel, CascadeRowCount(stageCount, hasIntercepts));
  FormatSettings.DecimalSeparator = '.';

  if (stageCount == 0) {
    panel.Status().SetText("No stage to cascade");
    return {ActionOutcome::Ending::kRefused, {}};
  }
  // Checked before parsing, so a blank noise figure gets a status message instead of a
  // not-a-number report.
  if (const TextField* blank = StageWithoutNoiseFigure(panel)) {
    return RefuseEntry(panel.Status(), *blank, "Noise figure required");
  }
  EntryReading reading(panel.MessageBox());
  std::vector<std::optional<long double>> entries;
  // Entries are laid out stage by stage as gain, noise figure and, when intercepts are used, OIP3.
  for (int stage = 0; stage < stageCount; ++stage) {
    entries.push_back(reading.Read(panel.GainEntry(stage)));
    entries.push_back(reading.Read(panel.NoiseFigureEntry(stage)));
    if (hasIntercepts) entries.push_back(reading.Read(panel.InterceptEntry(stage)));
  }
  if (!reading.Complete()) return reading.Failure();

  const std::size_t perStage = hasIntercepts ? 3 : 2;
  std::vector<CascadeStage> stages;
  std::vector<long double> intercepts;
  for (int stage = 0; stage < stageCount; ++stage) {
    // With intercepts, stage 1 starts at index 3 (gain 3, noise figure 4, OIP3 5); without them it
    // starts at 2. Every optional holds a value here because Complete() passed.
    const std::size_t first = static_cast<std::size_t>(stage) * perStage;
    stages.push_back({*entries[first], *entries[first + 1]});
    if (hasIntercepts) intercepts.push_back(*entries[first + 2]);
  }
  if (const TextField* below = StageBelowNoNoise(panel, stages)) {
    return RefuseEntry(panel.Status(), *below, "Noise figure >=0 required");
  }
  panel.Status().SetText("");
  for (int stage = 0; stage < stageCount; ++stage) {
    const auto index = static_cast<std::size_t>(stage);
    // The long double entries are echoed first, and only afterwards are the stored values narrowed
    // to doubles for the arithmetic.
    EchoEntry(panel.GainEntry(stage), stages[index].gainDb);
    EchoEntry(panel.NoiseFigureEntry(stage), stages[index].noiseFigureDb);
    if (hasIntercepts) EchoEntry(panel.InterceptEntry(stage), intercepts[index]);
    // The entries are stored as doubles.
    stages[index] = {RoundToDouble(stages[index].gainDb),
                     RoundToDouble(stages[index].noiseFigureDb)};
    if (hasIntercepts) intercepts[index] = RoundToDouble(intercepts[index]);
  }

  // The stages' parts of F − 1 serve the noise figure, the noise temperature and the shares.
  const std::optional<std::vector<long double>> parts =
      ValueOrNothing([&] { return ExcessNoiseParts(stages); });
  const ResultFormat format = panel.Format();
  const auto showNamed = [&panel, &format](int row, const std::optional<double>& value) {
    ShowRow(panel, format, row, value, CascadeRowName(row).unit);
  };
  // If ExcessNoiseParts failed, the noise figure, the noise temperature and every share row get no
  // value, and the computation is not run.
  const auto ofParts = [&parts](auto computation) -> std::optional<double> {
    if (!parts) return std::nullopt;
    return GuardedRowValue([&] { return computation(*parts); });
  };
  showNamed(kCascadeGainRow, GuardedRowValue([&] { return CascadeGain(stages); }));
  showNamed(kCascadeNoiseFigureRow,
            ofParts([](const auto& p) { return NoiseFigureOfFactor(CascadeNoiseFactor(p)); }));
  showNamed(kCascadeNoiseTemperatureRow,
            ofParts([](const auto& p) { return NoiseTemperatureOfFactor(CascadeNoiseFactor(p)); }));
  if (hasIntercepts) {
    const std::optional<long double> input =
        ValueOrNothing([&] { return CascadeInputIntercept(stages, intercepts); });
    const auto ofInput = [&input](auto computation) -> std::optional<double> {
      if (!input) return std::nullopt;
      return GuardedRowValue([&] { return computation(*input); });
    };
    // The input IP3 is computed once, and if it fails both intercept rows get no value. The output
    // IP3 adds the total gain, as in the header's -0.418 + 40.0 ≈ 39.6 dBm.
    showNamed(kCascadeInputInterceptRow, ofInput([](long double iip3) { return iip3; }));
    showNamed(kCascadeOutputInterceptRow,
              ofInput([&stages](long double iip3) { return Add(iip3, CascadeGain(stages)); }));
  }
  // Shares start right after the last whole-chain row: row 5 with intercepts, row 3 without.
  const int firstShare = FirstStageShareRow(hasIntercepts);
  for (int stage = 0; stage < stageCount; ++stage) {
    const std::optional<double> share =
        ofParts([stage](const auto& p) { return NoiseShare(p, static_cast<std::size_t>(stage)); });
    ShowRow(panel, format, firstShare + stage, share, kStageShareUnit);
  }
  return {};
}

}  // namespace ombrix
