/*
 * Puts the x87 and SSE units into the one mode that every checked operation assumes, and turns a
 * failure that reached the top level into error-box text after restoring that mode.
 */
#include "arithmetic/float_model.h"

#include <cfenv>

#include <fpu_control.h>

namespace ombrix {

void ConfigureFloatingPointUnit() {
  std::feclearexcept(FE_ALL_EXCEPT);
  std::fesetround(FE_TONEAREST);  // the SSE unit's rounding, for double arithmetic
  fpu_control_t controlWord = _FPU_EXTENDED | _FPU_RC_NEAREST | _FPU_MASK_IM | _FPU_MASK_DM |
                              _FPU_MASK_ZM | _FPU_MASK_OM | _FPU_MASK_UM | _FPU_MASK_PM;
  _FPU_SETCW(controlWord);
}

std::string UnguardedFailureText(std::string_view message) {
  std::string text(message);
  // Only a last character sorting after '.' gets a stop, so a message already ending in '.', ','
  // or '!' keeps it as it is.
  if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
  return text;
}

std::string RecoverFromUnguardedFailure(const std::exception& failure) {
  ConfigureFloatingPointUnit();
  return UnguardedFailureText(failure.what());
}

}  // namespace ombrix
