/*
 * Computes thermal noise power and converts among noise figure, noise factor and noise
 * temperature, each as one formula built from the float model's Mul, Add, Sub, Div and Log10
 * steps, whose failures propagate to the caller.
 */
#include "arithmetic/thermal_noise.h"

#include "arithmetic/float_model.h"
#include "arithmetic/physical_constants.h"
#include "arithmetic/power_of_ten.h"

namespace ombrix {

long double ThermalNoisePower(long double temperature, long double bandwidth) {
  return Mul(Mul(kBoltzmannConstant, temperature), bandwidth);
}

long double NoiseFloorPower(long double sourceTemperature, long double noiseTemperature,
                            long double bandwidth) {
  // The receiver's noise temperature is added to the source's before the single k·T·B product is
  // formed.
  return ThermalNoisePower(Add(sourceTemperature, noiseTemperature), bandwidth);
}

long double PowerInDbm(long double watts) {
  // Adding 30 turns dBW into dBm: 4.00e-15 W gives −143.98, plus 30 is −113.98 dBm; 0 W yields −∞
  // through kIsMinusInfinity.
  return Add(Mul(10, Log10(watts, LogOfZero::kIsMinusInfinity)), 30);
}

long double NoiseFactorOfFigure(long double figureDb) {
  return PowerOfTen(Div(figureDb, 10));
}

long double NoiseFigureOfFactor(long double factor) {
  return Mul(10, Log10(factor));
}

long double NoiseTemperatureOfFactor(long double factor) {
  return Mul(kReferenceNoiseTemperature, Sub(factor, 1));
}

long double NoiseFactorOfTemperature(long double kelvins) {
  return Add(1, Div(kelvins, kReferenceNoiseTemperature));
}

}  // namespace ombrix
