/*
 * Turns `field VALUE UNIT` into an Invocation that evaluates a plane wave's field, one VALUE at a
 * time. Read looks the UNIT word up first among field units and then among level units. A field
 * unit gives a field, and the four reading options are refused. A level unit gives a receiver
 * reading and needs --af. For each VALUE the Invocation's closure calls EvaluateField, which fills
 * a MemoryFieldPanel and runs CalculateField. FieldLayout and Field must agree on the settings:
 * two for a field unit and six for a reading, in the same order.
 */
#include "cli/commands/field_command.h"

#include <optional>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "arithmetic/level_units.h"
#include "calculators/field_calculator.h"
#include "calculators/memory_panels.h"
#include "cli/command_words.h"
#include "cli/field_unit_names.h"
#include "cli/panel_evaluation.h"
#include "cli/unit_names.h"

namespace ombrix::cli {
namespace {

// Both layouts share the same result rows, one per field unit. They differ only in their settings,
// which must match the order in which Field builds the setting texts. The statics are built on the
// first call and reused afterwards.
const RecordLayout& FieldLayout(FieldSource source) {
  static const std::vector<Quantity> rows = Quantities(kFieldUnitCount, FieldRowName);
  static const RecordLayout field{{"value"}, {"unit", "z0"}, false, rows};
  static const RecordLayout reading{
      {"value"}, {"unit", "z0", "af", "cable", "gain", "impedance"}, false, rows};
  // Any source other than kFieldUnit gets the reading layout.
  return source == FieldSource::kFieldUnit ? field : reading;
}

// The field calculator's entries other than the value; a field unit reads the wave impedance
// alone.
struct FieldEntries {
  // Chooses which MemoryFieldPanel constructor EvaluateField uses and which layout names the
  // results.
  FieldSource source;
  int unit;  // a FieldUnit, or for a reading a LevelUnit
  // Used by both sources; it is the only entry besides the value that a field unit reads.
  std::string waveImpedance;
  // A reading's: antenna factor, cable loss and preamplifier gain in dB, its impedance.
  std::string antennaFactor;
  std::string cableLoss;
  std::string preampGain;
  std::string impedance;
};

// Builds a fresh panel for each value, so no entry carries over from one value to the next.
EvaluationRecord EvaluateField(const FieldEntries& entries, std::string_view value,
                               const ResultFormat& format) {
  // The reading panel takes its entries in the order unit, value, impedance, antenna factor, cable
  // loss, gain, which differs from the order of the struct's fields.
  MemoryFieldPanel panel =
      entries.source == FieldSource::kFieldUnit
          ? MemoryFieldPanel(entries.unit, std::string(value), entries.waveImpedance)
          : MemoryFieldPanel({entries.unit, std::string(value), entries.impedance,
                              entries.antennaFactor, entries.cableLoss, entries.preampGain},
                             entries.waveImpedance);
  // Each panel entry is paired with the word and the text given for it. For a field unit the four
  // reading entries carry empty text.
  const NamedEntry named[] = {{&panel.ValueEntry(), "VALUE", value},
                              {&panel.WaveImpedanceEntry(), "z0", entries.waveImpedance},
                              {&panel.AntennaFactorEntry(), "af", entries.antennaFactor},
                              {&panel.CableLossEntry(), "cable", entries.cableLoss},
                              {&panel.PreampGainEntry(), "gain", entries.preampGain},
                              {&panel.ImpedanceEntry(), "impedance", entries.impedance}};
  // The results come from the layout for the same source that Field reported, so the rows of the
  // record match its layout.
  return Run(panel, format, CalculateField, FieldLayout(entries.source).results, named);
}

// `ombrix field VALUE UNIT ...`: a plane wave's field in all field units, from a field or
// from a receiver reading in a level unit.
class FieldCommand final : public Subcommand {
 public:
  std::string_view Name() const override { return "field"; }

  // The options write straight into the members, so an option that is not given keeps the member's
  // default. --af alone has none.
  void AddTo(CLI::App& command) override {
    command.add_option("VALUE", value_)->required();
    command.add_option("UNIT", unit_)->required();
    AddValueOption(command, "--af", antennaFactor_, "DB");
    AddValueOption(command, "--cable", cableLoss_, "DB");
    AddValueOption(command, "--gain", preampGain_, "DB");
    AddValueOption(command, "--impedance", impedance_, "Z");
    AddValueOption(command, "--z0", waveImpedance_, "OHMS");
  }

  // A word that names both a field unit and a level unit is taken as a field unit, because the
  // field units are searched first.
  SubcommandReading Read(const CLI::App& command, const std::string& context,
                                            const Presentation& presentation) const override {
    if (const std::optional<FieldUnit> unit = FindFieldUnit(unit_)) {
      for (const char* readingOption : {"--af", "--cable", "--gain", "--impedance"}) {
        // count tells whether the option was given at all, so even `--cable 0` is refused for a
        // field unit although it equals the default.
        if (command.count(readingOption) > 0) {
          return UsageError{context + readingOption + ": only a reading in a level unit takes it"};
        }
      }
      // The four empty strings are the reading entries, which a field unit does not use.
      return Field({FieldSource::kFieldUnit, *unit, waveImpedance_, {}, {}, {}, {}},
                   std::string(FieldRowName(*unit).unit), presentation);
    }
    if (const std::optional<LevelUnit> unit = FindLevelUnit(unit_)) {
      // --af has no default (an empty string), so a reading cannot be evaluated without it.
      if (command.count("--af") == 0) {
        return UsageError{context + Shown(unit_) +
                          ": a reading in a level unit needs --af, the antenna factor in dB"};
      }
      return Field({FieldSource::kReceiverReading, *unit, waveImpedance_, antennaFactor_,
                    cableLoss_, preampGain_, impedance_},
                   LevelUnitNames.Name(*unit), presentation);
    }
    // Field units are searched before level units, so a field unit spelling is suggested first.
    // Without any match the word is reported as unknown.
    std::optional<std::string> meant = FieldUnitDifferingInCase(unit_);
    if (!meant) meant = UnitDifferingInCase(unit_);
    if (meant) return UsageError{context + Shown(unit_) + ": did you mean " + *meant + "?"};
    return UsageError{context + Shown(unit_) + ": unknown unit"};
  }

  CommandHelp Help() const override {
    return {{"field VALUE UNIT [--af DB] [--cable DB] [--gain DB] [--impedance Z]",
             "      [--z0 OHMS]"},
            {"a plane wave's field in the ten field units", FieldUnitList(),
             "(also with \u00B5 and \u00B2). UNIT is one of them, or one of the 18 level",
             "units for a receiver reading at Z: field [dBuV/m] = reading [dBuV] + DB of",
             "--af (the antenna factor, then required) + --cable - --gain.",
             "H = E / Z0, B = mu0 H, S = E^2 / Z0 with mu0 = 1.25663706212e-6 H/m and",
             "Z0 = mu0 c = 376.730313668 ohms unless --z0 gives another."},
            {{"--af DB", "a reading's antenna factor in dB/m"},
             {"--cable DB", "a reading's cable loss in dB (0)"},
             {"--gain DB", "a reading's preamplifier gain in dB (0)"},
             {"--impedance Z", "a reading's reference impedance in ohms (50)"},
             {"--z0 OHMS", "the wave impedance in ohms (376.730313668)"}},
            "ombrix field 10 V/m",
            "A VALUE of - reads one VALUE per line of standard input."};
  }

 private:
  // The unit's name and the entries other than the value are the settings of every record.
  Invocation Field(FieldEntries entries, std::string unitName,
                   const Presentation& presentation) const {
    // For a reading, the four extra texts follow the unit and z0 in the order af, cable, gain,
    // impedance, which is the order of the reading layout's settings.
    std::vector<std::string> settings{std::move(unitName), entries.waveImpedance};
    if (entries.source == FieldSource::kReceiverReading) {
      settings.insert(settings.end(), {entries.antennaFactor, entries.cableLoss, entries.preampGain,
                                       entries.impedance});
    }
    // The source is copied out first, so choosing the layout does not read entries after they are
    // moved into the closure.
    const FieldSource source = entries.source;
    return {FieldLayout(source),
            [entries = std::move(entries),
             numbers = presentation.numbers](std::span<const std::string_view> values) {
              return EvaluateField(entries, values[0], numbers);
            },
            {value_},
            std::move(settings),
            presentation.format,
            {}};
  }

  std::string value_;
  std::string unit_;
  // Left empty: Read refuses a reading when --af is not given.
  std::string antennaFactor_;
  std::string cableLoss_ = "0";
  std::string preampGain_ = "0";
  std::string impedance_ = "50";
  // The wave impedance used unless --z0 gives another, and the value the help text quotes.
  std::string waveImpedance_ = "376.730313668";
};

}  // namespace

std::unique_ptr<Subcommand> MakeFieldCommand() {
  return std::make_unique<FieldCommand>();
}

}  // namespace ombrix::cli
