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
    : MemoryPanel(LevelResultNames.Count()),
      unit_(unit),
      impedance_(std::move(impedance)),
      value_(std::move(value)) {}

MemoryGainPanel::MemoryGainPanel(std::string inputVoltage, std::string outputVoltage)
    : MemoryPanel(kGainResultCount),
      inputVoltage_(std::move(inputVoltage)),
      outputVoltage_(std::move(outputVoltage)) {}

MemoryReflectionPanel::MemoryReflectionPanel(int inputKind, std::string entry)
    : MemoryPanel(ReflectionOutputNames.Count()), inputKind_(inputKind), entry_(std::move(entry)) {}

}  // namespace ombrix
