// Resistive pads. A symmetric Pi or T attenuator of A dB between two impedances Z, with
// K = 10^(A/20): Pi shunt Z·(K+1)/(K−1) and series Z·(K²−1)/(2K), T series Z·(K−1)/(K+1) and
// shunt 2·Z·K/(K²−1); the attenuation and return loss that given resistors make between Z and
// Z; and the minimum-loss L pad that matches Z to a lower Z2.
//
//   6 dB in 50 ohms:  Pi 150.5 shunt, 37.35 series;  T 16.61 series, 66.93 shunt
//   75 → 50 ohms:     series 43.30 (on the 75 ohm side), shunt 86.60, loss 5.719 dB
#pragma once

namespace ombrix {

enum class PadForm { kPiPad, kTPad };

// The resistors of a symmetric pad: the two shunts of a Pi (or the one of a T) and the one
// series resistor of a Pi (or the two of a T) are equal.
struct PadResistors {
  long double shunt;
  long double series;
};

// The resistors of an A dB pad in Z, for A > 0; K² − 1 is formed as K·(K − 1/K) so that a pad
// beyond the square's range still has its resistors. Raises the failure of the failing step.
PadResistors PadOfAttenuation(PadForm form, long double attenuationDb, long double impedance);

// The insertion loss in dB of the pad between a source and a load of Z: 20·log10 of the load
// voltage without the pad over that with it.
long double PadAttenuation(PadForm form, const PadResistors& pad, long double impedance);

// The return loss in dB at one side of the pad with Z at the other, −20·log10|Γ|; a perfect
// match is +∞.
long double PadReturnLoss(PadForm form, const PadResistors& pad, long double impedance);

// The minimum-loss pad from Z to Z2 < Z: the series resistor √(Z·(Z − Z2)) on the side of Z,
// the shunt resistor Z2·√(Z/(Z − Z2)) across Z2, and its loss
// 20·log10(√(Z/Z2) + √(Z/Z2 − 1)) in dB.
long double MinimumLossSeries(long double impedance, long double lowerImpedance);
long double MinimumLossShunt(long double impedance, long double lowerImpedance);
long double MinimumLoss(long double impedance, long double lowerImpedance);

}  // namespace ombrix
