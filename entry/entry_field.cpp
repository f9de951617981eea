/*
 * Wraps ParseNumber for a window field: the text is normalised and written back, then parsed, and
 * a floating-point failure becomes a message and no result.
 */
#include "entry/entry_field.h"

#include "arithmetic/float_model.h"
#include "arithmetic/number_text.h"

namespace ombrix {

std::optional<ParseResult> ReadEntry(TextField& field, PlainMessageBox& messageBox) {
  field.SetText(NormalizeEntry(field.Text()));
  try {
    return ParseNumber(field.Text());
  } catch (const FloatingPointError&) {
    ConfigureFloatingPointUnit();
  }
  // This is reached only after a FloatingPointError. A parse that returns, even with a nonzero
  // code, never shows the message.
  messageBox.Show("Out of range: " + field.Text());
  return std::nullopt;
}

void EchoEntry(TextField& field, long double value) {
  field.SetText(PlainNumberText(value));
}

}  // namespace ombrix
