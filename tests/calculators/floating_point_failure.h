// Runs a calculator's action as the window does and gives the text its error box would show
// for a floating-point failure that left the action, or "" when none did.
//
//   MemoryGainPanel panel("1", "0");
//   FloatingPointFailureOf(CalculateGain, panel) == "Floating point division by zero."
#pragma once

#include <string>

#include "arithmetic/float_model.h"

namespace ombrix {

template <typename Action, typename Panel>
std::string FloatingPointFailureOf(Action action, Panel& panel) {
  try {
    action(panel);
  } catch (const FloatingPointError& error) {
    return RecoverFromUnguardedFailure(error);
  }
  return "";
}

}  // namespace ombrix
