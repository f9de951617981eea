#include "calculators/memory_panels.h"

#include "arithmetic/level_units.h"
#include "arithmetic/scaled_units.h"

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

MemoryWavePanel::MemoryWavePanel(WaveGiven given, EntryInUnit value, VelocityGiven velocity,
                                 std::string velocityEntry)
    : MemoryPanelOf(kWaveRowCount),
      given_(given),
      unit_(value.unit),
      velocity_(velocity),
      value_(std::move(value.entry)),
      velocityEntry_(std::move(velocityEntry)) {}

MemoryAntennaPanel::MemoryAntennaPanel(EntryInUnit frequency, AntennaGiven given, std::string gain,
                                       std::string impedance)
    : MemoryPanelOf(kAntennaRowCount),
      frequencyUnit_(frequency.unit),
      given_(given),
      frequency_(std::move(frequency.entry)),
      gain_(std::move(gain)),
      impedance_(std::move(impedance)) {}

MemoryEirpPanel::MemoryEirpPanel(EntryInUnit power, std::string gain, std::string loss,
                                 std::optional<EntryInUnit> distance)
    : MemoryPanelOf(distance ? kEirpRowCount : kEirpRowCountWithoutDistance),
      powerUnit_(power.unit),
      atDistance_(distance.has_value()),
      distanceUnit_(distance ? distance->unit : kMeter),
      power_(std::move(power.entry)),
      gain_(std::move(gain)),
      loss_(std::move(loss)),
      distance_(distance ? std::move(distance->entry) : std::string()) {}

MemoryLinkPanel::MemoryLinkPanel(EntryInUnit frequency, EntryInUnit distance,
                                 std::string transmitGain, std::string receiveGain,
                                 std::optional<EntryInUnit> power)
    : MemoryPanelOf(power ? kLinkRowCount : kLinkRowCountWithoutPower),
      frequencyUnit_(frequency.unit),
      distanceUnit_(distance.unit),
      withTransmitter_(power.has_value()),
      powerUnit_(power ? power->unit : kDbm),
      frequency_(std::move(frequency.entry)),
      distance_(std::move(distance.entry)),
      transmitGain_(std::move(transmitGain)),
      receiveGain_(std::move(receiveGain)),
      power_(power ? std::move(power->entry) : std::string()) {}

}  // namespace ombrix
