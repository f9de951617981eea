// A radio link in free space: the path loss 20·log10(4π·d / λ) between isotropic antennas a
// distance d apart, λ = c / f, and the power received P + Gt + Gr − path loss.
//
//   2.4 GHz over 100 m:           80.05 dB
//   20 dBm, 2 + 2 dBi, as above:  −56.05 dBm, 2.482E-9 W
#pragma once

#include <array>
#include <optional>

namespace ombrix {

enum LinkRow : int {
  kPathLossRow,
  // With a transmitter's power only:
  kReceivedPowerDbmRow,
  kReceivedPowerWattRow,
};
inline constexpr int kLinkRowCount = 3;
inline constexpr int kLinkRowCountWithoutPower = 1;

// The free-space path loss in dB at `frequency` in Hz over `distance` in m.
long double FreeSpacePathLoss(long double frequency, long double distance);

// The antennas' gains in dBi and, where there is one, the transmitter's power in dBm.
struct LinkEnds {
  std::optional<long double> transmitDbm;
  long double transmitGainDbi = 0;
  long double receiveGainDbi = 0;
};

// The rows of the link, the last two only with a transmitter's power; each rounded once to
// double, nothing where its computation fails.
using LinkRowValues = std::array<std::optional<double>, kLinkRowCount>;
LinkRowValues LinkRows(long double frequency, long double distance, const LinkEnds& ends);

}  // namespace ombrix
