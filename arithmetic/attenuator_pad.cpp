#include "arithmetic/attenuator_pad.h"

#include <cmath>

#include "arithmetic/float_model.h"
#include "arithmetic/power_of_ten.h"

namespace ombrix {
namespace {

long double Parallel(long double a, long double b) {
  return Div(Mul(a, b), Add(a, b));
}

// The pad's input impedance and its load voltage per volt of a source of Z whose load voltage
// without the pad would be 1 (the source's open-circuit voltage is 2).
struct PadTransfer {
  long double input;
  long double loadVoltage;
};

PadTransfer Transfer(PadForm form, const PadResistors& pad, long double z) {
  if (form == PadForm::kPiPad) {
    // shunt, series, shunt: the output shunt parallels the load.
    const long double loaded = Parallel(pad.shunt, z);
    const long double beyondShunt = Add(pad.series, loaded);
    const long double input = Parallel(pad.shunt, beyondShunt);
    const long double inputVoltage = Div(Mul(2, input), Add(z, input));
    return {input, Div(Mul(inputVoltage, loaded), beyondShunt)};
  }
  // series, shunt, series: the output series resistor leads to the load.
  const long double beyondShunt = Add(pad.series, z);
  const long double middle = Parallel(pad.shunt, beyondShunt);
  const long double input = Add(pad.series, middle);
  const long double middleVoltage = Div(Mul(2, middle), Add(z, input));
  return {input, Div(Mul(middleVoltage, z), beyondShunt)};
}

}  // namespace

PadResistors PadOfAttenuation(PadForm form, long double attenuationDb, long double impedance) {
  const long double k = PowerOfTen(Div(attenuationDb, 20));
  const long double ratio = Div(Add(k, 1), Sub(k, 1));  // (K + 1)/(K − 1)
  const long double span = Sub(k, Div(1, k));           // (K² − 1)/K
  if (form == PadForm::kPiPad) return {Mul(impedance, ratio), Div(Mul(impedance, span), 2)};
  return {Div(Mul(2, impedance), span), Div(impedance, ratio)};
}

long double PadAttenuation(PadForm form, const PadResistors& pad, long double impedance) {
  return Mul(-20, Log10(Transfer(form, pad, impedance).loadVoltage));
}

long double PadReturnLoss(PadForm form, const PadResistors& pad, long double impedance) {
  const long double input = Transfer(form, pad, impedance).input;
  const long double reflection = Div(Sub(input, impedance), Add(input, impedance));
  return Mul(-20, Log10(std::fabs(reflection), LogOfZero::kIsMinusInfinity));
}

long double MinimumLossSeries(long double impedance, long double lowerImpedance) {
  return Sqrt(Mul(impedance, Sub(impedance, lowerImpedance)));
}

long double MinimumLossShunt(long double impedance, long double lowerImpedance) {
  return Mul(lowerImpedance, Sqrt(Div(impedance, Sub(impedance, lowerImpedance))));
}

long double MinimumLoss(long double impedance, long double lowerImpedance) {
  const long double ratio = Div(impedance, lowerImpedance);
  return Mul(20, Log10(Add(Sqrt(ratio), Sqrt(Sub(ratio, 1)))));
}

}  // namespace ombrix
