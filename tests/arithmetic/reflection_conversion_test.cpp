/*
 * Checks the text ConvertReflection writes in each of the four rows for a VSWR, coefficient or
 * return-loss input, against worked strings. Each ReflectionCase pairs an input kind and value
 * with its expected row texts, and one parameterized test walks every row index and compares.
 * Three instantiations cover ordinary values, inputs where a row fails and reads "INF", and
 * infinite inputs; a last test covers kinds and rows outside the lists.
 */
#include "arithmetic/reflection_conversion.h"

#include <array>
#include <cstddef>
#include <limits>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "arithmetic/number_text.h"

namespace ombrix {
namespace {

// Only the InfiniteInputs cases use it, as the entered value.
constexpr double kInf = std::numeric_limits<double>::infinity();

// One input and the texts of the four rows: VSWR, coefficient, return loss, mismatch loss.
struct ReflectionCase {
  const char* name;
  int kind;
  double value;
  std::array<const char*, kReflectionRowCount> rows;

  // Lets gtest print a failing case by its name instead of its raw bytes.
  friend void PrintTo(const ReflectionCase& c, std::ostream* os) { *os << c.name; }
};

class ReflectionTest : public testing::TestWithParam<ReflectionCase> {
 protected:
  // FormatSettings is shared by every test, so each case sets the dot itself and its expected
  // strings hold whatever ran before.
  void SetUp() override { FormatSettings.DecimalSeparator = '.'; }
};

TEST_P(ReflectionTest, WritesEveryRow) {
  const ReflectionCase& c = GetParam();
  // The loop reaches rows 0 to kReflectionRowCount − 1; the cast only turns the int into the
  // std::array index type.
  for (int row = 0; row < kReflectionRowCount; ++row) {
    EXPECT_EQ(ConvertReflection(c.kind, row, c.value), c.rows[static_cast<std::size_t>(row)])
        << "row " << row;
  }
}

// Gives each instantiated case its own name, which gtest accepts only as letters, digits and
// underscores.
std::string CaseName(const testing::TestParamInfo<ReflectionCase>& row) {
  return row.param.name;
}

INSTANTIATE_TEST_SUITE_P(
    WorkedValues, ReflectionTest,
    testing::Values(
        ReflectionCase{"vswr_2", kVswrInput, 2, {"2.0 ", "3.333E-1 ", "9.5 dB", "5.115E-1 dB"}},
        ReflectionCase{
            "coefficient_half", kCoefficientInput, 0.5, {"3.0 ", "5.000E-1 ", "6.0 dB", "1.2 dB"}},
        ReflectionCase{"return_loss_20",
                       kReturnLossInput,
                       20,
                       {"1.2 ", "1.000E-1 ", "20.0 dB", "4.365E-2 dB"}},
        // A perfect match: the coefficient is 0 and its return loss has no logarithm; the
        // mismatch loss is the negative zero −10·log10(1).
        ReflectionCase{"vswr_1", kVswrInput, 1, {"1.0 ", "0 ", "INF", "0 dB"}},
        ReflectionCase{"coefficient_0", kCoefficientInput, 0, {"1.0 ", "0 ", "INF", "0 dB"}},
        ReflectionCase{"return_loss_0", kReturnLossInput, 0, {"INF", "1.0 ", "0 dB", "INF"}},
        ReflectionCase{
            "return_loss_minus_6", kReturnLossInput, -6, {"-3.0 ", "2.0 ", "-6.0 dB", "INF"}}),
    CaseName);

// A failing row reads "INF" while the other rows still show their values: VSWR 0.5 gives the
// coefficient (0.5 − 1)/(0.5 + 1) = −1/3. A return loss of 98661 dB gives the fractional exponent
// 4933.05, so its coefficient reads 0 and its VSWR 1.
INSTANTIATE_TEST_SUITE_P(
    FailureEdges, ReflectionTest,
    testing::Values(
        ReflectionCase{"vswr_minus_1", kVswrInput, -1, {"-1.0 ", "INF", "INF", "INF"}},
        ReflectionCase{"vswr_0", kVswrInput, 0, {"0 ", "-1.0 ", "INF", "INF"}},
        ReflectionCase{
            "vswr_half", kVswrInput, 0.5, {"5.000E-1 ", "-3.333E-1 ", "INF", "5.115E-1 dB"}},
        ReflectionCase{"coefficient_1", kCoefficientInput, 1, {"INF", "1.0 ", "0 dB", "INF"}},
        ReflectionCase{"coefficient_negative",
                       kCoefficientInput,
                       -0.2,
                       {"6.667E-1 ", "-2.000E-1 ", "INF", "1.773E-1 dB"}},
        // The power of ten is formed whole before its reciprocal: 10^4933 overflows.
        ReflectionCase{
            "return_loss_98660", kReturnLossInput, 98660, {"INF", "INF", "98660.0 dB", "INF"}},
        ReflectionCase{
            "return_loss_98661", kReturnLossInput, 98661, {"1.0 ", "0 ", "98661.0 dB", "0 dB"}},
        // g = 10^310 fits the extended range but not a double.
        ReflectionCase{"return_loss_minus_6200",
                       kReturnLossInput,
                       -6200,
                       {"-1.0 ", "INF", "-6200.0 dB", "INF"}}),
    CaseName);

// A row that echoes an infinite input prints "INF " with the trailing space of a value, unlike the
// bare "INF" of a failed row.
INSTANTIATE_TEST_SUITE_P(
    InfiniteInputs, ReflectionTest,
    testing::Values(
        ReflectionCase{"vswr", kVswrInput, kInf, {"INF ", "INF", "INF", "INF"}},
        ReflectionCase{"coefficient", kCoefficientInput, kInf, {"INF", "INF ", "-INF dB", "INF"}},
        ReflectionCase{"return_loss", kReturnLossInput, kInf, {"INF", "INF", "INF dB", "INF"}}),
    CaseName);

// Kind 3 and row 4 lie just past the last kind and row the conversion takes, and −1 lies just
// before the first.
TEST(ConvertReflection, KindsAndRowsOutsideTheListsGiveAQuestionMark) {
  EXPECT_EQ(ConvertReflection(-1, kVswrRow, 2), "?");
  EXPECT_EQ(ConvertReflection(3, kVswrRow, 2), "?");
  EXPECT_EQ(ConvertReflection(kVswrInput, -1, 2), "?");
  EXPECT_EQ(ConvertReflection(kVswrInput, 4, 2), "?");
}

}  // namespace
}  // namespace ombrix
