// The calculators' panels held in memory, for running their actions away from the window:
// each field keeps its text and how often the action wrote it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "arithmetic/number_text.h"
#include "arithmetic/reflection_conversion.h"
#include "calculators/antenna_calculator.h"
#include "calculators/cascade_calculator.h"
#include "calculators/eirp_calculator.h"
#include "calculators/field_calculator.h"
#include "calculators/gain_calculator.h"
#include "calculators/level_converter.h"
#include "calculators/level_gain_calculator.h"
#include "calculators/level_sum_calculator.h"
#include "calculators/link_calculator.h"
#include "calculators/load_calculator.h"
#include "calculators/mismatch_calculator.h"
#include "calculators/noise_calculator.h"
#include "calculators/pad_calculator.h"
#include "calculators/reflection_calculator.h"
#include "calculators/wave_calculator.h"
#include "entry/memory_field.h"

namespace ombrix {

// What every panel in memory has: result fields, the numbers behind them, the message box and
// the format of the results, the window's unless another is chosen.
class MemoryPanel {
 public:
  // results_ and values_ are sized together, so every row index valid for one is valid for the
  // other.
  explicit MemoryPanel(int resultCount)
      : results_(static_cast<std::size_t>(resultCount)),
        values_(static_cast<std::size_t>(resultCount)) {}

  std::vector<std::string> ResultTexts() const;
  // A result's text handed over, for a panel that is done with: the field is left empty.
  std::string TakeResultText(std::size_t row) { return results_.at(row).TakeText(); }
  // Every action resets its result fields before anything else, so a field written twice
  // holds a result: these are the texts an action wrote before it failed.
  std::vector<std::string> WrittenResultTexts() const;
  // The number behind each result, as last heard; none where it was never heard or its text
  // reads "INF".
  const std::vector<std::optional<long double>>& ResultValues() const { return values_; }
  // The texts the recording message box kept, read straight from it.
  const std::vector<std::string>& Messages() const { return messageBox_.messages; }
  // Copies the format; Format() returns it on every later action, so it must be chosen before an
  // action runs for that action to use it.
  void ChooseFormat(const ResultFormat& format) { format_ = format; }

 protected:
  // Backs Format() in MemoryPanelOf.
  const ResultFormat& ChosenFormat() const { return format_; }
  // The size fixed at construction; reflection panels report it as their row count.
  int ResultCount() const { return static_cast<int>(results_.size()); }
  // Throws std::out_of_range for a row beyond the constructor's count, which is how a panel built
  // with too few rows shows itself.
  TextField& ResultField(int row) { return results_.at(static_cast<std::size_t>(row)); }
  // Called through ResultValue; the same bounds check as ResultField applies.
  void KeepResultValue(int row, std::optional<long double> value) {
    values_.at(static_cast<std::size_t>(row)) = value;
  }
  // The recording box seen through the plain interface, so actions report to it as they would to
  // the window's box.
  PlainMessageBox& RecordingBox() { return messageBox_; }

 private:
  // Each row's text and write count; rows are reached by index through ResultField.
  std::vector<MemoryField> results_;
  // Parallel to results_: row i's number, empty until the action supplies one.
  std::vector<std::optional<long double>> values_;
  RecordingMessageBox messageBox_;
  ResultFormat format_;
};

// A panel interface held in memory: its message box records, its format is the one chosen
// and it keeps the number behind each result.
template <typename Panel>
class MemoryPanelOf : public Panel, public MemoryPanel {
 public:
  using MemoryPanel::MemoryPanel;

  // Each action builds its EntryReading on this box, so entry failures are recorded here instead
  // of shown.
  PlainMessageBox& MessageBox() override { return RecordingBox(); }
  // Returns a copy of the chosen format; CalculateLoad takes it once before filling its rows.
  ResultFormat Format() const override { return ChosenFormat(); }
  // Actions such as CalculateLoad pass each row's number here right after writing its text.
  void ResultValue(int row, std::optional<long double> value) override {
    KeepResultValue(row, value);
  }
};

// The level converter in memory; its unit and two entries come from the constructor and do not
// change.
class MemoryLevelPanel : public MemoryPanelOf<LevelConverterPanel> {
 public:
  MemoryLevelPanel(int unit, std::string impedance, std::string value);

  int SelectedUnit() const override { return unit_; }
  TextField& ValueEntry() override { return value_; }
  TextField& ImpedanceEntry() override { return impedance_; }
  // The unit label is a separate field, not a result row, so ResultTexts never lists it.
  TextField& UnitLabel() override { return unitLabel_; }
  // Result rows are indexed by unit, one per LevelResultNames entry.
  TextField& Result(int unit) override { return ResultField(unit); }

 private:
  int unit_;
  MemoryField impedance_;
  MemoryField value_;
  MemoryField unitLabel_;
};

class MemoryGainPanel : public MemoryPanelOf<GainPanel> {
 public:
  MemoryGainPanel(std::string inputVoltage, std::string outputVoltage);

  TextField& InputVoltage() override { return inputVoltage_; }
  TextField& OutputVoltage() override { return outputVoltage_; }
  // The three named results map to rows; kLinearGain, kVoltageGain and kPowerGain must be below
  // kGainResultCount, or the lookup throws.
  TextField& LinearGain() override { return ResultField(kLinearGain); }
  TextField& VoltageGain() override { return ResultField(kVoltageGain); }
  TextField& PowerGain() override { return ResultField(kPowerGain); }

 private:
  MemoryField inputVoltage_;
  MemoryField outputVoltage_;
};

// The reflection calculator in memory, with a status field for refused entries.
class MemoryReflectionPanel : public MemoryPanelOf<ReflectionPanel> {
 public:
  // The window's four rows, or all six with kAllReflectionRowCount.
  MemoryReflectionPanel(int inputKind, std::string entry, int rowCount = kReflectionRowCount);

  int SelectedInputKind() const override { return inputKind_; }
  TextField& Entry() override { return entry_; }
  TextField& Status() override { return status_; }
  TextField& Result(int row) override { return ResultField(row); }
  // The action's row count is the one passed to the constructor, so a panel built with
  // kAllReflectionRowCount gets every row.
  int RowCount() const override { return ResultCount(); }

 private:
  int inputKind_;
  MemoryField entry_;
  MemoryField status_;
};

class MemoryLoadPanel : public MemoryPanelOf<LoadPanel> {
 public:
  MemoryLoadPanel(std::string resistance, std::string reactance, std::string lineImpedance);

  TextField& Resistance() override { return resistance_; }
  TextField& Reactance() override { return reactance_; }
  TextField& LineImpedance() override { return lineImpedance_; }
  // Holds the refusal texts AcceptLoad writes, such as "Impedance >0 required", and is emptied on
  // acceptance.
  TextField& Status() override { return status_; }
  TextField& Result(int row) override { return ResultField(row); }

 private:
  // Built from the constructor's texts; CalculateLoad reads them and then echoes the numbers back,
  // so after an accepted action they hold the echoed forms.
  MemoryField resistance_;
  MemoryField reactance_;
  MemoryField lineImpedance_;
  MemoryField status_;
};

class MemoryMismatchPanel : public MemoryPanelOf<MismatchPanel> {
 public:
  MemoryMismatchPanel(int inputKind, std::string source, std::string load);

  int SelectedInputKind() const override { return inputKind_; }
  TextField& SourceEntry() override { return source_; }
  TextField& LoadEntry() override { return load_; }
  TextField& Status() override { return status_; }
  // Rows are indexed by mismatch limit, kMismatchLimitCount of them.
  TextField& Result(int limit) override { return ResultField(limit); }

 private:
  int inputKind_;
  MemoryField source_;
  MemoryField load_;
  MemoryField status_;
};

// The level sum calculator in memory, with any number of levels, each in its own unit.
class MemoryLevelSumPanel : public MemoryPanelOf<LevelSumPanel> {
 public:
  // One level: its unit, read back by LevelUnit, and its entry text.
  struct Level {
    int unit;
    std::string entry;
  };
  MemoryLevelSumPanel(std::vector<Level> levels, std::string impedance);

  // An empty level list gives a count of zero, which CalculateLevelSum refuses with "No level to
  // add".
  int LevelCount() const override { return static_cast<int>(levelEntries_.size()); }
  // Throws for an index past the units given; the indices match LevelEntry's.
  int LevelUnit(int index) const override { return units_.at(static_cast<std::size_t>(index)); }
  TextField& LevelEntry(int index) override {
    return levelEntries_.at(static_cast<std::size_t>(index));
  }
  TextField& ImpedanceEntry() override { return impedance_; }
  TextField& Status() override { return status_; }
  // One row per unit, kLevelUnitCount in all.
  TextField& Result(int unit) override { return ResultField(unit); }

 private:
  // Same length and order as levelEntries_, since the constructor fills both together.
  std::vector<int> units_;
  std::vector<MemoryField> levelEntries_;
  MemoryField impedance_;
  MemoryField status_;
};

class MemoryLevelGainPanel : public MemoryPanelOf<LevelGainPanel> {
 public:
  MemoryLevelGainPanel(int unit, std::string value, std::string gain, std::string impedance);

  int SelectedUnit() const override { return unit_; }
  TextField& ValueEntry() override { return value_; }
  TextField& GainEntry() override { return gain_; }
  TextField& ImpedanceEntry() override { return impedance_; }
  // One row per unit, as in the level sum panel.
  TextField& Result(int unit) override { return ResultField(unit); }

 private:
  int unit_;
  MemoryField value_;
  MemoryField gain_;
  MemoryField impedance_;
};

// The field calculator in memory, built either from a field in a field unit or from a receiver
// reading.
class MemoryFieldPanel : public MemoryPanelOf<FieldPanel> {
 public:
  // A field in a field unit; the entries of a reading stay empty and unread.
  MemoryFieldPanel(int fieldUnit, std::string value, std::string waveImpedance);
  // A receiver reading in a level unit at `impedance`.
  struct Reading {
    // The unit the reading was taken in, which becomes the panel's selected unit.
    int levelUnit;
    std::string value;
    std::string impedance;
    // These three correction texts fill the matching entries of a reading panel.
    std::string antennaFactor;
    std::string cableLoss;
    std::string preampGain;
  };
  MemoryFieldPanel(Reading reading, std::string waveImpedance);

  // Tells the action which constructor built the panel: kFieldUnit or kReceiverReading.
  FieldSource Source() const override { return source_; }
  int SelectedUnit() const override { return unit_; }
  TextField& ValueEntry() override { return value_; }
  TextField& WaveImpedanceEntry() override { return waveImpedance_; }
  TextField& AntennaFactorEntry() override { return antennaFactor_; }
  TextField& CableLossEntry() override { return cableLoss_; }
  TextField& PreampGainEntry() override { return preampGain_; }
  TextField& ImpedanceEntry() override { return impedance_; }
  TextField& Status() override { return status_; }
  TextField& Result(int unit) override { return ResultField(unit); }

 private:
  FieldSource source_;
  int unit_;
  MemoryField value_;
  MemoryField waveImpedance_;
  MemoryField antennaFactor_;
  MemoryField cableLoss_;
  MemoryField preampGain_;
  MemoryField impedance_;
  MemoryField status_;
};

// A number with the unit of its kind that an entry was given in: a FrequencyUnit, a
// LengthUnit, or a LevelUnit of power.
struct EntryInUnit {
  // The entry's text as typed, moved into the panel's field.
  std::string entry;
  // An index into the unit table of its kind, such as kFrequencyUnits for a frequency;
  // CalculateLink looks it up with at(), so an out-of-range index throws.
  int unit;
};

// The wave calculator in memory; what is given, its unit and the velocity form are fixed at
// construction.
class MemoryWavePanel : public MemoryPanelOf<WavePanel> {
 public:
  MemoryWavePanel(WaveGiven given, EntryInUnit value, VelocityGiven velocity,
                  std::string velocityEntry);

  WaveGiven Given() const override { return given_; }
  int SelectedUnit() const override { return unit_; }
  VelocityGiven Velocity() const override { return velocity_; }
  TextField& ValueEntry() override { return value_; }
  TextField& VelocityEntry() override { return velocityEntry_; }
  TextField& Status() override { return status_; }
  TextField& Result(int row) override { return ResultField(row); }

 private:
  WaveGiven given_;
  int unit_;
  VelocityGiven velocity_;
  MemoryField value_;
  MemoryField velocityEntry_;
  MemoryField status_;
};

class MemoryAntennaPanel : public MemoryPanelOf<AntennaPanel> {
 public:
  MemoryAntennaPanel(EntryInUnit frequency, AntennaGiven given, std::string gain,
                     std::string impedance);

  // A FrequencyUnit index taken from the EntryInUnit given for the frequency.
  int FrequencyUnit() const override { return frequencyUnit_; }
  AntennaGiven Given() const override { return given_; }
  TextField& FrequencyEntry() override { return frequency_; }
  TextField& GainEntry() override { return gain_; }
  TextField& ImpedanceEntry() override { return impedance_; }
  TextField& Status() override { return status_; }
  TextField& Result(int row) override { return ResultField(row); }

 private:
  int frequencyUnit_;
  AntennaGiven given_;
  MemoryField frequency_;
  MemoryField gain_;
  MemoryField impedance_;
  MemoryField status_;
};

class MemoryEirpPanel : public MemoryPanelOf<EirpPanel> {
 public:
  // Without a distance, the rows of the field there are left out.
  MemoryEirpPanel(EntryInUnit power, std::string gain, std::string loss,
                  std::optional<EntryInUnit> distance);

  int PowerUnit() const override { return powerUnit_; }
  TextField& PowerEntry() override { return power_; }
  TextField& GainEntry() override { return gain_; }
  TextField& LossEntry() override { return loss_; }
  // True only when the constructor got a distance; the row count was chosen from the same test.
  bool AtDistance() const override { return atDistance_; }
  // kMeter when no distance was given.
  int DistanceUnit() const override { return distanceUnit_; }
  TextField& DistanceEntry() override { return distance_; }
  TextField& Status() override { return status_; }
  TextField& Result(int row) override { return ResultField(row); }

 private:
  int powerUnit_;
  bool atDistance_;
  int distanceUnit_;
  MemoryField power_;
  MemoryField gain_;
  MemoryField loss_;
  MemoryField distance_;
  MemoryField status_;
};

// The link calculator in memory; whether a transmitter is present follows from the power given to
// the constructor.
class MemoryLinkPanel : public MemoryPanelOf<LinkPanel> {
 public:
  // Without a transmitter's power, the rows of the received power are left out.
  MemoryLinkPanel(EntryInUnit frequency, EntryInUnit distance, std::string transmitGain,
                  std::string receiveGain, std::optional<EntryInUnit> power);

  int FrequencyUnit() const override { return frequencyUnit_; }
  TextField& FrequencyEntry() override { return frequency_; }
  int DistanceUnit() const override { return distanceUnit_; }
  TextField& DistanceEntry() override { return distance_; }
  TextField& TransmitGainEntry() override { return transmitGain_; }
  TextField& ReceiveGainEntry() override { return receiveGain_; }
  // True only when a power was given; only then does CalculateLink read the power and show the
  // received-power rows.
  bool WithTransmitter() const override { return withTransmitter_; }
  // kDbm when no power was given; CalculateLink uses it only with a transmitter.
  int PowerUnit() const override { return powerUnit_; }
  TextField& PowerEntry() override { return power_; }
  TextField& Status() override { return status_; }
  TextField& Result(int row) override { return ResultField(row); }

 private:
  int frequencyUnit_;
  int distanceUnit_;
  bool withTransmitter_;
  int powerUnit_;
  MemoryField frequency_;
  MemoryField distance_;
  MemoryField transmitGain_;
  MemoryField receiveGain_;
  MemoryField power_;
  MemoryField status_;
};

class MemoryNoisePanel : public MemoryPanelOf<NoisePanel> {
 public:
  // A noise figure of kNone leaves `figure` unread; a signal-to-noise ratio is read where
  // there is one and a noise figure.
  MemoryNoisePanel(EntryInUnit bandwidth, std::string temperature, NoiseFigureForm form,
                   std::string figure, std::optional<std::string> signalToNoise);

  int BandwidthUnit() const override { return bandwidthUnit_; }
  TextField& BandwidthEntry() override { return bandwidth_; }
  TextField& TemperatureEntry() override { return temperature_; }
  NoiseFigureForm FigureForm() const override { return form_; }
  TextField& FigureEntry() override { return figure_; }
  // True only when the constructor got a signal-to-noise text.
  bool HasSignalToNoise() const override { return hasSignalToNoise_; }
  // Empty when no signal-to-noise text was given.
  TextField& SignalToNoiseEntry() override { return signalToNoise_; }
  TextField& Status() override { return status_; }
  TextField& Result(int row) override { return ResultField(row); }

 private:
  int bandwidthUnit_;
  MemoryField bandwidth_;
  MemoryField temperature_;
  NoiseFigureForm form_;
  MemoryField figure_;
  bool hasSignalToNoise_;
  MemoryField signalToNoise_;
  MemoryField status_;
};

// The cascade calculator in memory, with one gain, noise figure and intercept entry per stage.
class MemoryCascadePanel : public MemoryPanelOf<CascadePanel> {
 public:
  struct Stage {
    std::string gain;
    std::string noiseFigure;
    std::string intercept;  // read where every stage gives one
  };
  MemoryCascadePanel(const std::vector<Stage>& stages, bool hasIntercepts);

  // The stage count comes from the gains; the three lists share it, so any stage index valid here
  // is valid for the noise figures and intercepts.
  int StageCount() const override { return static_cast<int>(gains_.size()); }
  TextField& GainEntry(int stage) override { return gains_.at(static_cast<std::size_t>(stage)); }
  TextField& NoiseFigureEntry(int stage) override {
    return figures_.at(static_cast<std::size_t>(stage));
  }
  // Set from the constructor; when it is false, the intercept fields still exist and hold the
  // stages' texts.
  bool HasIntercepts() const override { return hasIntercepts_; }
  TextField& InterceptEntry(int stage) override {
    return intercepts_.at(static_cast<std::size_t>(stage));
  }
  TextField& Status() override { return status_; }
  TextField& Result(int row) override { return ResultField(row); }

 private:
  std::vector<MemoryField> gains_;
  std::vector<MemoryField> figures_;
  std::vector<MemoryField> intercepts_;
  bool hasIntercepts_;
  MemoryField status_;
};

// The pad calculator in memory, built either as an attenuator or as a minimum-loss pad.
class MemoryPadPanel : public MemoryPanelOf<PadPanel> {
 public:
  // An attenuator of `attenuation` dB in `impedance`, its resistors rounded to `series`.
  MemoryPadPanel(std::string attenuation, std::string impedance, ResistorSeries series);
  // The minimum-loss pad from `impedance` to `lowerImpedance`.
  struct MinimumLoss {
    std::string impedance;
    std::string lowerImpedance;
  };
  explicit MemoryPadPanel(MinimumLoss pad);

  // kAttenuator or kMinimumLoss, set by whichever constructor built the panel.
  PadKind Kind() const override { return kind_; }
  // kExact for a minimum-loss pad.
  ResistorSeries Series() const override { return series_; }
  // Empty for a minimum-loss pad.
  TextField& AttenuationEntry() override { return attenuation_; }
  TextField& ImpedanceEntry() override { return impedance_; }
  // Empty for an attenuator.
  TextField& LowerImpedanceEntry() override { return lowerImpedance_; }
  TextField& Status() override { return status_; }
  TextField& Result(int row) override { return ResultField(row); }

 private:
  PadKind kind_;
  ResistorSeries series_;
  MemoryField attenuation_;
  MemoryField impedance_;
  MemoryField lowerImpedance_;
  MemoryField status_;
};

}  // namespace ombrix
