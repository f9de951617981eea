/*
 * Builds the in-memory panels: each constructor sizes the result rows through MemoryPanelOf and
 * moves the entry texts into the fields the action will read. Where an input is optional, its
 * presence sets both the row count and the flag the action checks, and an absent input leaves an
 * empty entry and a default unit. The two text listings read back what the action wrote.
 */
#include "calculators/memory_panels.h"

#include "arithmetic/level_units.h"
#include "arithmetic/scaled_units.h"

namespace ombrix {

// Every row's text, in row order, including rows the action only emptied.
std::vector<std::string> MemoryPanel::ResultTexts() const {
  std::vector<std::string> texts;
  for (const MemoryField& field : results_)
    texts.push_back(field.Text());
  return texts;
}

std::vector<std::string> MemoryPanel::WrittenResultTexts() const {
  std::vector<std::string> texts;
  for (const MemoryField& field : results_) {
    // For a load refused on R "-1", every row has one write, from the reset, so this list comes
    // back empty.
    if (field.Writes() > 1) texts.push_back(field.Text());
  }
  return texts;
}

// The level converter gets one row per name in LevelResultNames.
MemoryLevelPanel::MemoryLevelPanel(int unit, std::string impedance, std::string value)
    : MemoryPanelOf(LevelResultNames.Count()),
      unit_(unit),
      impedance_(std::move(impedance)),
      value_(std::move(value)) {}

MemoryGainPanel::MemoryGainPanel(std::string inputVoltage, std::string outputVoltage)
    : MemoryPanelOf(kGainResultCount),
      inputVoltage_(std::move(inputVoltage)),
      outputVoltage_(std::move(outputVoltage)) {}

// rowCount fixes both the result rows and what RowCount() reports to the action.
MemoryReflectionPanel::MemoryReflectionPanel(int inputKind, std::string entry, int rowCount)
    : MemoryPanelOf(rowCount), inputKind_(inputKind), entry_(std::move(entry)) {}

MemoryLoadPanel::MemoryLoadPanel(std::string resistance, std::string reactance,
                                 std::string lineImpedance)
    : MemoryPanelOf(kLoadRowCount),
      resistance_(std::move(resistance)),
      reactance_(std::move(reactance)),
      lineImpedance_(std::move(lineImpedance)) {}

// One row per mismatch limit.
MemoryMismatchPanel::MemoryMismatchPanel(int inputKind, std::string source, std::string load)
    : MemoryPanelOf(kMismatchLimitCount),
      inputKind_(inputKind),
      source_(std::move(source)),
      load_(std::move(load)) {}

// units_ and levelEntries_ are filled side by side, so index i names the same level in both;
// LevelCount follows levelEntries_.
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

// The reading's level unit becomes the selected unit, and its texts fill the reading's entries.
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

// With no distance, the unit defaults to kMeter and the entry is empty; these only fill the
// fields, and atDistance_ is what reports the distance as absent.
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

// An absent power sets kDbm and an empty entry; CalculateLink then reads no power and shows
// kLinkRowCountWithoutPower rows, the count given here.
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

// The row count follows the figure form and whether a signal-to-noise ratio is given; an absent
// ratio becomes an empty entry.
MemoryNoisePanel::MemoryNoisePanel(EntryInUnit bandwidth, std::string temperature,
                                   NoiseFigureForm form, std::string figure,
                                   std::optional<std::string> signalToNoise)
    : MemoryPanelOf(NoiseRowCount(form, signalToNoise.has_value())),
      bandwidthUnit_(bandwidth.unit),
      bandwidth_(std::move(bandwidth.entry)),
      temperature_(std::move(temperature)),
      form_(form),
      figure_(std::move(figure)),
      hasSignalToNoise_(signalToNoise.has_value()),
      signalToNoise_(std::move(signalToNoise).value_or("")) {}

// Every stage's intercept text is stored even when hasIntercepts is false, so the three lists
// always have the stage count.
MemoryCascadePanel::MemoryCascadePanel(const std::vector<Stage>& stages, bool hasIntercepts)
    : MemoryPanelOf(CascadeRowCount(static_cast<int>(stages.size()), hasIntercepts)),
      hasIntercepts_(hasIntercepts) {
  for (const Stage& stage : stages) {
    gains_.emplace_back(stage.gain);
    figures_.emplace_back(stage.noiseFigure);
    intercepts_.emplace_back(stage.intercept);
  }
}

MemoryPadPanel::MemoryPadPanel(std::string attenuation, std::string impedance,
                               ResistorSeries series)
    : MemoryPanelOf(PadRowCount(PadKind::kAttenuator, series)),
      kind_(PadKind::kAttenuator),
      series_(series),
      attenuation_(std::move(attenuation)),
      impedance_(std::move(impedance)) {}

// The minimum-loss pad uses kExact and leaves the attenuation entry empty; its row count is
// kMinimumLossRowCount rather than one from PadRowCount.
MemoryPadPanel::MemoryPadPanel(MinimumLoss pad)
    : MemoryPanelOf(kMinimumLossRowCount),
      kind_(PadKind::kMinimumLoss),
      series_(ResistorSeries::kExact),
      impedance_(std::move(pad.impedance)),
      lowerImpedance_(std::move(pad.lowerImpedance)) {}

}  // namespace ombrix
