// The calculators' panels held in memory, for running their actions away from the window:
// each field keeps its text and how often the action wrote it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "calculators/gain_calculator.h"
#include "calculators/level_converter.h"
#include "calculators/reflection_calculator.h"
#include "entry/memory_field.h"

namespace ombrix {

// What every panel in memory has: result fields, the numbers behind them and the message box.
class MemoryPanel {
 public:
  explicit MemoryPanel(int resultCount)
      : results_(static_cast<std::size_t>(resultCount)),
        values_(static_cast<std::size_t>(resultCount)) {}

  std::vector<std::string> ResultTexts() const;
  // Every action resets its result fields before anything else, so a field written twice
  // holds a result: these are the texts an action wrote before it failed.
  std::vector<std::string> WrittenResultTexts() const;
  // The number behind each result, as last heard; none where it was never heard or its text
  // reads "INF".
  const std::vector<std::optional<long double>>& ResultValues() const { return values_; }
  const std::vector<std::string>& Messages() const { return messageBox_.messages; }

 protected:
  TextField& ResultField(int row) { return results_.at(static_cast<std::size_t>(row)); }
  void KeepResultValue(int row, std::optional<long double> value) {
    values_.at(static_cast<std::size_t>(row)) = value;
  }
  PlainMessageBox& RecordingBox() { return messageBox_; }

 private:
  std::vector<MemoryField> results_;
  std::vector<std::optional<long double>> values_;
  RecordingMessageBox messageBox_;
};

class MemoryLevelPanel : public LevelConverterPanel, public MemoryPanel {
 public:
  MemoryLevelPanel(int unit, std::string impedance, std::string value);

  int SelectedUnit() const override { return unit_; }
  TextField& ValueEntry() override { return value_; }
  TextField& ImpedanceEntry() override { return impedance_; }
  TextField& UnitLabel() override { return unitLabel_; }
  TextField& Result(int unit) override { return ResultField(unit); }
  PlainMessageBox& MessageBox() override { return RecordingBox(); }
  void ResultValue(int row, std::optional<long double> value) override {
    KeepResultValue(row, value);
  }

 private:
  int unit_;
  MemoryField impedance_;
  MemoryField value_;
  MemoryField unitLabel_;
};

class MemoryGainPanel : public GainPanel, public MemoryPanel {
 public:
  MemoryGainPanel(std::string inputVoltage, std::string outputVoltage);

  TextField& InputVoltage() override { return inputVoltage_; }
  TextField& OutputVoltage() override { return outputVoltage_; }
  TextField& LinearGain() override { return ResultField(kLinearGain); }
  TextField& VoltageGain() override { return ResultField(kVoltageGain); }
  TextField& PowerGain() override { return ResultField(kPowerGain); }
  PlainMessageBox& MessageBox() override { return RecordingBox(); }
  void ResultValue(int row, std::optional<long double> value) override {
    KeepResultValue(row, value);
  }

 private:
  MemoryField inputVoltage_;
  MemoryField outputVoltage_;
};

class MemoryReflectionPanel : public ReflectionPanel, public MemoryPanel {
 public:
  MemoryReflectionPanel(int inputKind, std::string entry);

  int SelectedInputKind() const override { return inputKind_; }
  TextField& Entry() override { return entry_; }
  TextField& Status() override { return status_; }
  TextField& Result(int row) override { return ResultField(row); }
  PlainMessageBox& MessageBox() override { return RecordingBox(); }
  void ResultValue(int row, std::optional<long double> value) override {
    KeepResultValue(row, value);
  }

 private:
  int inputKind_;
  MemoryField entry_;
  MemoryField status_;
};

}  // namespace ombrix
