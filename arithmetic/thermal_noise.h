// Thermal noise and the three forms of a noise figure: the noise power k·T·B that a resistor
// at T kelvin delivers into a matched load in B hertz, and a noise figure NF in dB, its noise
// factor F = 10^(NF/10) and its noise temperature Te = T0·(F − 1), with T0 = 290 K; and the
// noise floor of a receiver of noise temperature Te fed by a source at T, k·(T + Te)·B.
//
//   290 K in 1 MHz:  4.00e-15 W, −113.98 dBm (−173.98 dBm in 1 Hz)
//   NF 3 dB:         F = 1.995, Te = 288.6 K
//   floor, NF 3 dB:  −110.98 dBm in 1 MHz from a source at 290 K, −113.30 dBm from one at 50 K
#pragma once

namespace ombrix {

// k·T·B in watts. Raises the failure of the failing step.
long double ThermalNoisePower(long double temperature, long double bandwidth);

// k·(T + Te)·B in watts: the noise of a source at `sourceTemperature` and of a receiver of
// noise temperature `noiseTemperature`, both in kelvin, in `bandwidth` hertz. At T = T0 it is
// k·T0·B·F, the thermal noise raised by the noise figure.
long double NoiseFloorPower(long double sourceTemperature, long double noiseTemperature,
                            long double bandwidth);

// A power in watts as a level in dBm, 10·log10(P / 1 mW); 0 W is −∞.
long double PowerInDbm(long double watts);

long double NoiseFactorOfFigure(long double figureDb);      // 10^(NF/10)
long double NoiseFigureOfFactor(long double factor);        // 10·log10(F)
long double NoiseTemperatureOfFactor(long double factor);   // T0·(F − 1)
long double NoiseFactorOfTemperature(long double kelvins);  // 1 + Te/T0

}  // namespace ombrix
