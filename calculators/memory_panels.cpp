#include "calculators/memory_panels.h"

#include "arithmetic/level_units.h"

namespace ombrix {

std::vector<std::string> MemoryPanel::ResultTexts() const {
  std::vector<std::string> texts;
  for (const MemoryField& field : results_)
    texts.push_back(field.Text());
  return texts;
}

std::vector<std::string> MemoryPanel::WrittenResultTexts() const {
  std::vector<std::string> texts;
  for (const MemoryField& field : results_) {
    if (field.Writes() > 1) texts.push_back(field.Text());
  }
  return texts;
}

MemoryLevelPanel::MemoryLevelPanel(int unit, std::string impedance, std::string value)
    : MemoryPanelOf(LevelResultNames.Count()),
      unit_(unit),
      impedance_(std::move(impedance)),
      value_(std::move(value)) {}

MemoryGainPanel::MemoryGainPanel(std::string inputVoltage, std::string outputVoltage)
    : MemoryPanelOf(kGainResultCount),
      inputVoltage_(std::move(inputVoltage)),
      outputVoltage_(std::move(outputVoltage)) {}

MemoryReflectionPanel::MemoryReflectionPanel(int inputKind, std::string entry, int rowCount)
    : MemoryPanelOf(rowCount), inputKind_(inputKind), entry_(std::move(entry)) {}

MemoryLoadPanel::MemoryLoadPanel(std::string resistance, std::string reactance,
                                 std::string lineImpedance)
    : MemoryPanelOf(kLoadRowCount),
      resistance_(std::move(resistance)),
      reactance_(std::move(reactance)),
      lineImpedance_(std::move(lineImpedance)) {}

MemoryMismatchPanel::MemoryMismatchPanel(int inputKind, std::string source, std::string load)
    : MemoryPanelOf(kMismatchLimitCount),
      inputKind_(inputKind),
      source_(std::move(source)),
      load_(std::move(load)) {}

MemoryLevelSumPanel::MemoryLevelSumPanel(std::vector<Level> levels, std::string impedance)
    : MemoryPanelOf(kLevelUnitCount), impedance_(std::move(impedance)) {
  for (Level& level : levels) {
    units_.push_back(level.unit);
    levelEntries_.emplace_back(std::move(level.entry));
  }
}

MemoryLevelGainPanel::MemoryLevelGainPanel(int unit, std::string value, std::string gain,
                                           std::string impedance)
    : MemoryPanelOf(kLevelUnitCount),
      unit_(unit),
      value_(std::move(value)),
      gain_(std::move(gain)),
      impedance_(std::move(impedance)) {}

MemoryFieldPanel::MemoryFieldPanel(int fieldUnit, std::string value, std::string waveImpedance)
    : MemoryPanelOf(kFieldUnitCount),
      source_(FieldSource::kFieldUnit),
      unit_(fieldUnit),
      value_(std::move(value)),
      waveImpedance_(std::move(waveImpedance)) {}

MemoryFieldPanel::MemoryFieldPanel(Reading reading, std::string waveImpedance)
    : MemoryPanelOf(kFieldUnitCount),
      source_(FieldSource::kReceiverReading),
      unit_(reading.levelUnit),
      value_(std::move(reading.value)),
      waveImpedance_(std::move(waveImpedance)),
      antennaFactor_(std::move(reading.antennaFactor)),
      cableLoss_(std::move(reading.cableLoss)),
      preampGain_(std::move(reading.preampGain)),
      impedance_(std::move(reading.impedance)) {}

}  // namespace ombrix
