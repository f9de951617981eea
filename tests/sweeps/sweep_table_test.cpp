// A sweep's table form: the csv rows `ombrix sparam --format csv` writes, and the point nearest
// a frequency, from small files worked by hand.
#include "sweeps/sweep_table.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/sweeps/touchstone_test_support.h"

namespace ombrix::sweeps {
namespace {

std::string Csv(const NetworkData& data, const std::vector<Parameter>& parameters, int digits) {
  const SparameterSweep sweep(data, {parameters, {}, {}, false});
  const std::vector<SweepColumn> columns = SweepColumns(sweep.Parameters());
  const ResultFormat numbers = ResultFormat::WithSignificantDigits(digits).value();
  std::string text = SweepHeaderRow(columns, TableSyntax::kCsv);
  SweepPoint point;
  for (std::size_t k = 0; k < sweep.PointCount(); ++k) {
    sweep.Evaluate(k, point);
    AppendSweepRow(text, columns, numbers, point, TableSyntax::kCsv);
  }
  return text;
}

// Γ = 0.5 at 50 Ω: VSWR (1 + 0.5) / (1 − 0.5) = 3, return loss −20·log10(0.5) = 6.020600 dB,
// mismatch loss −10·log10(1 − 0.25) = 1.249387 dB, Z = 50 · 1.5 / 0.5 = 150 Ω. A single
// frequency has no neighbour for a group delay, and an angle of 0 is written.
TEST(SweepTable, WritesTheCsvOfAReflectionAsTheCommandDoes) {
  const NetworkData data = ReadOrFail("# Hz S MA R 50\n1000000 0.5 0\n", 1);
  EXPECT_EQ(Csv(data, {}, 6),
            "frequency [Hz],S11 magnitude,S11 [dB],S11 angle [deg],S11 VSWR,S11 return loss "
            "[dB],S11 mismatch loss [dB],S11 R [ohm],S11 X [ohm]\r\n"
            "1000000,0.500000,-6.02060,0,3.00000,6.02060,1.24939,150.000,0\r\n");
}

// A line of |S21| 0.7 whose phase falls 36° over 0.1 GHz: −20·log10(0.7) = 3.098039 dB and a
// delay of 36 / (360 · 1e8) s = 1 ns at both points.
TEST(SweepTable, WritesTransmissionsAndValuesWithoutANumber) {
  const NetworkData line = ReadOrFail(
      "# GHz S MA R 50\n1 0.1 0 0.7 0 0.7 0 0.1 0\n1.1 0.1 0 0.7 -36 0.7 -36 0.1 0\n", 2);
  EXPECT_EQ(Csv(line, {{1, 0}}, 6),
            "frequency [Hz],S21 magnitude,S21 [dB],S21 angle [deg],S21 group delay [s]\r\n"
            "1000000000,0.700000,-3.09804,0,1.00000E-9\r\n"
            "1100000000,0.700000,-3.09804,-36.0000,1.00000E-9\r\n");
  // A short: VSWR 2 / 0 and mismatch loss −10·log10(0) have no number, Z = 0.
  const std::string shorted = Csv(ReadOrFail("# Hz S MA R 50\n1000000 1 180\n", 1), {}, 3);
  EXPECT_EQ(shorted.substr(shorted.find("\r\n") + 2), "1000000,1.00,0,180,INF,0,INF,0,0\r\n");
}

// Every quantity's column names its unit in brackets at its end, and a ratio's none; each is
// shown by a reflection, a transmission or both, and is found by its key.
TEST(SweepTable, NamesEachQuantitysUnitInItsColumn) {
  for (const QuantityRow& row : QuantityTable()) {
    const std::string column(row.column);
    SCOPED_TRACE(column);
    if (row.unit.empty()) {
      EXPECT_EQ(column.find('['), std::string::npos);
    } else {
      EXPECT_TRUE(column.ends_with("[" + std::string(row.unit) + "]"));
    }
    EXPECT_TRUE(row.ofReflections || row.ofTransmissions);
    EXPECT_EQ(&RowOf(row.key), &row);
  }
}

TEST(SweepTable, FindsTheNearestFrequency) {
  const std::vector<long double> frequencies{1e9L, 2e9L, 3e9L};
  const struct {
    long double frequency;
    std::size_t index;
  } cases[] = {{0, 0},      {1e9L, 0},   {1.4e9L, 0}, {1.5e9L, 0}, {1.6e9L, 1},
               {2.4e9L, 1}, {2.9e9L, 2}, {3e9L, 2},   {9e9L, 2}};
  for (const auto& c : cases)
    EXPECT_EQ(NearestFrequencyIndex(frequencies, c.frequency), c.index)
        << static_cast<double>(c.frequency);
  EXPECT_EQ(NearestFrequencyIndex(std::vector<long double>{5}, 1), 0u);
}

}  // namespace
}  // namespace ombrix::sweeps
