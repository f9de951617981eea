/*
 * Computes a free-space link budget: first the path loss from frequency and distance, then, only
 * with a transmitter power, the received power in dBm and in W. Each later row depends on the
 * unrounded loss or received level, so a failure leaves the rows after it empty.
 */
#include "arithmetic/path_loss.h"

#include <cstddef>

#include "arithmetic/arc_tangent.h"
#include "arithmetic/float_model.h"
#include "arithmetic/physical_constants.h"
#include "arithmetic/radiated_power.h"

namespace ombrix {

long double FreeSpacePathLoss(long double frequency, long double distance) {
  // 4π·d / λ = 4π·d·f / c
  return Mul(20, Log10(Mul(Mul(4 * kPi, distance), Div(frequency, kSpeedOfLight))));
}

LinkRowValues LinkRows(long double frequency, long double distance, const LinkEnds& ends) {
  LinkRowValues rows;
  const std::optional<long double> loss =
      ValueOrNothing([&] { return FreeSpacePathLoss(frequency, distance); });
  if (!loss) return rows;
  rows[kPathLossRow] = ValueOrNothing([&] { return RoundToDouble(*loss); });
  if (!ends.transmitDbm) return rows;
  const std::optional<long double> received = ValueOrNothing([&] {
    // With 20 dBm, 2 + 2 dBi and 80.05 dB the result is −56.05 dBm.
    return Sub(Add(Add(*ends.transmitDbm, ends.transmitGainDbi), ends.receiveGainDbi), *loss);
  });
  if (!received) return rows;
  rows[kReceivedPowerDbmRow] = ValueOrNothing([&] { return RoundToDouble(*received); });
  rows[kReceivedPowerWattRow] =
      ValueOrNothing([&] { return RoundToDouble(WattsOfDbm(*received)); });
  return rows;
}

}  // namespace ombrix
