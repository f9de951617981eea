// Each tool computes its textbook example from entries typed key by key: the fields are
// emptied first, which leaves every result empty, and then the example is typed.
#include <QString>
#include <ostream>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "arithmetic/antenna_factor.h"
#include "arithmetic/field_strength.h"
#include "arithmetic/level_units.h"
#include "arithmetic/load_reflection.h"
#include "arithmetic/mismatch_uncertainty.h"
#include "arithmetic/path_loss.h"
#include "arithmetic/radiated_power.h"
#include "arithmetic/reflection_conversion.h"
#include "arithmetic/scaled_units.h"
#include "arithmetic/wavelength.h"
#include "calculators/cascade_calculator.h"
#include "calculators/noise_calculator.h"
#include "calculators/pad_calculator.h"
#include "tests/toolbox/toolbox_fixture.h"
#include "toolbox/tools.h"

namespace ombrix::toolbox {
namespace {

// One table row per tool example; its lists are applied in a fixed order by the test below:
// choices, then units, then the entries emptied, then the entries typed.
struct ExampleCase {
  const char* name;
  Tool tool;
  // The entries are typed in this order, so a case lists them as a user would fill the page; every
  // key listed here is also the one emptied before typing starts.
  std::vector<std::pair<QString, QString>> entries;  // entry key, text typed
  // The unit is an index into that entry's units list, for example kGigahertz for the wavelength
  // value, so "2.4" reads as 2.4 GHz and the frequency row shows 2400000000.
  std::vector<std::pair<QString, int>> units;        // entry key, unit chosen
  // Each result is compared as the exact text shown, mostly with four significant digits, as in
  // "13.98", "0.02654" or "4.167E-10"; an exact zero shows as "0", and a whole frequency in hertz
  // is shown in full.
  std::vector<std::pair<int, QString>> results;      // row, number shown with 4 digits
  // Defaults to empty so that most cases can leave it out; only the two pad cases that pick E24
  // resistors or the minimum-loss kind set it.
  std::vector<std::pair<QString, int>> choices{};    // choice key, item chosen

  // Found by gtest through argument-dependent lookup, so a failing instance is reported by its
  // name instead of a dump of the struct's bytes.
  friend void PrintTo(const ExampleCase& c, std::ostream* os) { *os << c.name; }
};

// The wavelength tool's list: the frequency units, a separator, then the lengths.
constexpr int kCentimetresInTheWaveList =
    static_cast<int>(kFrequencyUnits.size()) + 1 + kCentimeter;

// Brings the toolbox window from the fixture together with one ExampleCase per test instance.
class ToolExampleTest : public ToolboxFixture, public testing::WithParamInterface<ExampleCase> {};

TEST_P(ToolExampleTest, ComputesTheTextbookExampleFromTypedEntries) {
  const ExampleCase& c = GetParam();
  // The chosen tool's page is used for every later step; choices come first, since they decide
  // which pad or resistor series the rows and entries belong to.
  ToolPage& page = ChooseTool(c.tool);
  for (const auto& [key, item] : c.choices)
    Choose(page.Choice(key), item);
  // Units are set before any text is typed, so each number is read in the unit the example states
  // and not in the page's default.
  for (const auto& [key, unit] : c.units)
    Choose(page.Entry(key).Units(), unit);
  // Every listed entry is typed as empty text first; this proves that a blank field leaves nothing
  // computed, whatever the page held before.
  for (const auto& [key, text] : c.entries)
    Type(page, key, {});
  // Checks every row, not only the rows listed for the case; ASSERT stops the test here, so
  // nothing is typed onto a page that already shows stale results.
  for (int row = 0; row < page.Results().RowCount(); ++row)
    ASSERT_EQ(page.Results().Number(row), QString()) << "row " << row;

  for (const auto& [key, text] : c.entries)
    Type(page, key, text);
  // Only the listed rows are checked; rows a case leaves out, such as the other EIRP rows for the
  // 12.5 cm wave, are not compared.
  for (const auto& [row, number] : c.results)
    EXPECT_EQ(page.Results().Number(row), number)
        << page.Results().Name(row).quantity.toStdString();
}

// Worked values: VSWR 1.5 gives Γ = 0.5/2.5 = 0.2, return loss −20·log10 0.2 = 13.98 dB, 4 %
// reflected and 96 % transmitted, and −10·log10 0.96 = 0.1773 dB of mismatch loss. The load 50 +
// j50 on 50 Ω gives Γ = j50/(100 + j50), so |Γ| = 50/111.8 = 0.4472 at 90° − 26.57° = 63.43°. Two
// 0 dBm levels give 2 mW, which is 3.010 dBm or −26.99 dBW. The receiver reading picks dBµV past
// the field units and one more item: 40 + 20 + 2 − 10 gives 52 dBµV/m.
INSTANTIATE_TEST_SUITE_P(
    Tools, ToolExampleTest,
    testing::Values(ExampleCase{"vswr_1_5_with_a_decimal_comma",
                                kReflectionTool,
                                {{"value", "1,5"}},
                                {},
                                {{kVswrRow, "1.500"},
                                 {kCoefficientRow, "0.2000"},
                                 {kReturnLossRow, "13.98"},
                                 {kMismatchRow, "0.1773"},
                                 {kReflectedPowerRow, "4.000"},
                                 {kTransmittedPowerRow, "96.00"}}},
                    ExampleCase{"load_50_plus_j50_at_50",
                                kLoadTool,
                                {{"resistance", "50"}, {"reactance", "50"}, {"line", "50"}},
                                {},
                                {{kLoadCoefficientRow, "0.4472"},
                                 {kLoadAngleRow, "63.43"},
                                 {kLoadVswrRow, "2.618"},
                                 {kLoadReturnLossRow, "6.990"},
                                 {kLoadMismatchRow, "0.9691"},
                                 {kLoadReflectedPowerRow, "20.00"},
                                 {kLoadTransmittedPowerRow, "80.00"}}},
                    ExampleCase{
                        "mismatch_of_vswr_1_5_and_2",
                        kMismatchTool,
                        {{"source", "1.5"}, {"load", "2"}},
                        {},
                        {{kUpperMismatchLimit, "0.5606"}, {kLowerMismatchLimit, "-0.5993"}}},
                    ExampleCase{"sum_of_0_dBm_and_0_dBm",
                                kLevelSumTool,
                                {{"impedance", "50"}, {"level1", "0"}, {"level2", "0"}},
                                {{"level1", kDbm}, {"level2", kDbm}},
                                {{kDbm, "3.010"}, {kMilliwatt, "2.000"}, {kDbW, "-26.99"}}},
                    ExampleCase{"minus_70_dBm_after_30_dB_at_75_ohms",
                                kLevelGainTool,
                                {{"level", "-70"}, {"gain", "30"}, {"impedance", "75"}},
                                {{"level", kDbm}},
                                {{kDbm, "-40.00"}, {kDbuV, "68.75"}}},
                    ExampleCase{"field_of_10_V_per_m",
                                kFieldTool,
                                {{"value", "10"}, {"waveImpedance", "376.730313668"}},
                                {{"value", kVoltPerMeter}},
                                {{kDbuVPerMeter, "140.0"},
                                 {kVoltPerMeter, "10.00"},
                                 {kAmperePerMeter, "0.02654"},
                                 {kDbuAPerMeter, "88.48"},
                                 {kDbPicotesla, "90.46"},
                                 {kWattPerSquareMeter, "0.2654"},
                                 {kDbWPerSquareMeter, "-5.760"},
                                 {kDbmPerSquareMeter, "24.24"}}},
                    ExampleCase{"field_of_a_receiver_reading",
                                kFieldTool,
                                {{"value", "40"},
                                 {"antennaFactor", "20"},
                                 {"cableLoss", "2"},
                                 {"preampGain", "10"},
                                 {"impedance", "50"},
                                 {"waveImpedance", "376.730313668"}},
                                {{"value", kFieldUnitCount + 1 + kDbuV}},
                                {{kDbuVPerMeter, "52.00"}}},
                    // λ = c / f = 124.9 mm.
                    ExampleCase{"wave_of_2_4_GHz",
                                kWaveTool,
                                {{"value", "2.4"}, {"velocity", "1"}},
                                {{"value", kGigahertz}},
                                {{kWaveFrequencyRow, "2400000000"},
                                 {kWavelengthRow, "0.1249"},
                                 {kHalfWavelengthRow, "0.06246"},
                                 {kQuarterWavelengthRow, "0.03123"},
                                 {kPeriodRow, "4.167E-10"}}},
                    // 12.5 cm lasts 0.125 m / c.
                    ExampleCase{"wave_of_12_5_cm",
                                kWaveTool,
                                {{"value", "12.5"}, {"velocity", "1"}},
                                {{"value", kCentimetresInTheWaveList}},
                                {{kWavelengthRow, "0.1250"}, {kPeriodRow, "4.170E-10"}}},
                    // 20·log10(9.73 / 2.998 m) at 50 ohms.
                    ExampleCase{"antenna_of_0_dBi_at_100_MHz",
                                kAntennaTool,
                                {{"frequency", "100"}, {"gain", "0"}, {"impedance", "50"}},
                                {{"frequency", kMegahertz}},
                                {{kAntennaFactorRow, "10.23"},
                                 {kAntennaGainRow, "0"},
                                 {kLinearGainRow, "1.000"},
                                 {kEffectiveApertureRow, "0.7152"}}},
                    ExampleCase{"antenna_factor_of_20_dB_per_m_at_1_GHz",
                                kAntennaTool,
                                {{"frequency", "1"}, {"gain", "20"}, {"impedance", "50"}},
                                {{"frequency", kGigahertz}, {"gain", 1}},
                                {{kAntennaFactorRow, "20.00"}, {kAntennaGainRow, "10.23"}}},
                    // √(30 · 1 W) / 3 m and 1 W / (4π · 9 m²).
                    ExampleCase{"eirp_of_30_dBm_at_3_m",
                                kEirpTool,
                                {{"power", "30"}, {"loss", "0"}, {"gain", "0"}, {"distance", "3"}},
                                {{"power", 0}, {"distance", kMeter}},
                                {{kEirpDbmRow, "30.00"},
                                 {kEirpDbwRow, "0"},
                                 {kEirpWattRow, "1.000"},
                                 {kErpDbmRow, "27.85"},
                                 {kErpWattRow, "0.6095"},
                                 {kElectricFieldRow, "1.826"},
                                 {kElectricFieldDbRow, "125.2"},
                                 {kPowerDensityRow, "0.008842"}}},
                    // 20·log10(4π · 100 m / 0.1249 m); 20 + 2 + 2 dBm less that.
                    ExampleCase{"link_of_2_4_GHz_over_100_m",
                                kLinkTool,
                                {{"frequency", "2.4"},
                                 {"distance", "100"},
                                 {"power", "20"},
                                 {"transmitGain", "2"},
                                 {"receiveGain", "2"}},
                                {{"frequency", kGigahertz}, {"distance", kMeter}, {"power", 0}},
                                {{kPathLossRow, "80.05"},
                                 {kReceivedPowerDbmRow, "-56.05"},
                                 {kReceivedPowerWattRow, "2.482E-9"}}}));

// The E24 case differs from the exact 6 dB pad only by the "series" choice: the Pi resistors show
// as 150.0 and 36.00 instead of 150.5 and 37.35. The attenuation and return-loss rows then give
// what those rounded parts achieve, 5.904 dB rather than 6. The "kind" choice of 1 turns the pad
// page into the minimum-loss pad, which reads its two impedances instead of an attenuation.
INSTANTIATE_TEST_SUITE_P(
    NoiseAndPads, ToolExampleTest,
    testing::Values(
        // k·290 K = 4.0038821e-21 W/Hz; NF 3 dB is F = 1.995, Te = 288.6 K.
        ExampleCase{"noise_floor_in_1_MHz",
                    kNoiseTool,
                    {{"bandwidth", "1"}, {"temperature", "290"}, {"figure", "3"}, {"snr", "10"}},
                    {{"bandwidth", kMegahertz}, {"figure", 0}},
                    {{kThermalNoiseDbmRow, "-114.0"},
                     {kThermalNoiseWattRow, "4.004E-15"},
                     {kNoiseFigureRow, "3.000"},
                     {kNoiseFactorRow, "1.995"},
                     {kNoiseTemperatureRow, "288.6"},
                     {kNoiseFloorRow, "-111.0"},
                     {kSensitivityRow, "-101.0"}}},
        // Te = 75 K: F = 1 + 75/290; 300 K in 25 kHz is 1.0355e-16 W.
        ExampleCase{"noise_of_a_noise_temperature",
                    kNoiseTool,
                    {{"bandwidth", "25"}, {"temperature", "300"}, {"figure", "75"}, {"snr", "0"}},
                    {{"bandwidth", kKilohertz}, {"figure", 2}},
                    {{kThermalNoiseDbmRow, "-129.8"},
                     {kNoiseFigureRow, "0.9989"},
                     {kNoiseFactorRow, "1.259"}}},
        // F = 1.99526 + 9/100 + 2.98107/10; 1/IIP3 = 0.1 + 0.001 + 1 per mW.
        ExampleCase{"three_stages",
                    kCascadeTool,
                    {{"gain1", "20"},
                     {"figure1", "3"},
                     {"intercept1", "30"},
                     {"gain2", "-10"},
                     {"figure2", "10"},
                     {"intercept2", "40"},
                     {"gain3", "30"},
                     {"figure3", "6"},
                     {"intercept3", "40"}},
                    {},
                    {{kCascadeGainRow, "40.00"},
                     {kCascadeNoiseFigureRow, "3.772"},
                     {kCascadeNoiseTemperatureRow, "401.2"},
                     {kCascadeInputInterceptRow, "-0.4179"},
                     {kCascadeOutputInterceptRow, "39.58"},
                     {kCascadeOutputInterceptRow + 1, "71.94"},
                     {kCascadeOutputInterceptRow + 2, "6.506"},
                     {kCascadeOutputInterceptRow + 3, "21.55"}}},
        ExampleCase{"pad_of_6_dB_in_50_ohms",
                    kPadTool,
                    {{"attenuation", "6"}, {"impedance", "50"}},
                    {},
                    {{kPiShuntRow, "150.5"},
                     {kPiSeriesRow, "37.35"},
                     {kTSeriesRow, "16.61"},
                     {kTShuntRow, "66.93"}}},
        ExampleCase{"pad_of_6_dB_of_e24_resistors",
                    kPadTool,
                    {{"attenuation", "6"}, {"impedance", "50"}},
                    {},
                    {{kPiShuntRow, "150.0"},
                     {kPiSeriesRow, "36.00"},
                     {kPiAttenuationRow, "5.904"},
                     {kPiReturnLossRow, "43.41"},
                     {kTAttenuationRow, "5.848"},
                     {kTReturnLossRow, "45.85"}},
                    {{"series", 1}}},
        // √(75·25), 50·√3, 20·log10(√1.5 + √0.5).
        ExampleCase{"minimum_loss_pad_from_75_to_50_ohms",
                    kPadTool,
                    {{"impedance", "75"}, {"lowerImpedance", "50"}},
                    {},
                    {{kMinimumLossSeriesRow, "43.30"},
                     {kMinimumLossShuntRow, "86.60"},
                     {kMinimumLossRow, "5.719"}},
                    {{"kind", 1}}}));

}  // namespace
}  // namespace ombrix::toolbox
