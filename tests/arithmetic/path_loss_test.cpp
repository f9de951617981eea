// Free-space path loss 20·log10(4π·d / λ) and the power received P + Gt + Gr − loss; the
// references worked to 21 digits apart from the program.
#include "arithmetic/path_loss.h"

#include <gtest/gtest.h>

#include "tests/arithmetic/row_expectations.h"

namespace ombrix {
namespace {

TEST(PathLoss, OfAWirelessLinkOver100Metres) {
  ExpectRows(LinkRows(2.4e9, 100, {20, 2, 2}),
             {80.0520080561154942665, -56.0520080561154942665, 2.48198523944714945346e-9});
}

TEST(PathLoss, IsTheTextbookConstantAtOneMegahertzOverOneKilometre) {
  // 32.45 dB, the constant of FSPL = 20·log10(d/km) + 20·log10(f/MHz) + 32.45; the same
  // at 1 GHz over 1 m, since only d·f counts.
  EXPECT_DOUBLE_EQ(static_cast<double>(FreeSpacePathLoss(1e6, 1000)), 32.4477832218833738077);
  EXPECT_DOUBLE_EQ(static_cast<double>(FreeSpacePathLoss(1e9, 1)), 32.4477832218833738077);
}

TEST(PathLoss, LeavesTheReceivedPowerOutWithoutATransmitter) {
  ExpectRows(LinkRows(2.4e9, 100, {}), {80.0520080561154942665, kNoValue, kNoValue});
}

}  // namespace
}  // namespace ombrix
