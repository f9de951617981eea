// How a calculator action ended. The window shows all it needs in its fields and message
// boxes; the command line also reports, in words, why an action computed nothing.
#pragma once

#include <vector>

#include "entry/entry_field.h"

namespace ombrix {

// An entry that is not a number, with its parse code: the 1-based position of the first
// character that does not fit, or the text's length + 1 where the number ends too early.
struct UnparsedEntry {
  const TextField* field;
  int code;
};

struct ActionOutcome {
  enum class Ending {
    kCompleted,
    kNotANumber,  // an entry did not parse: nothing computed, nothing said
    kOutOfRange,  // an entry was beyond the extended range: reported in the message box
    kRefused,     // the entry lies outside the range its kind allows: said in a status text
    kZeroInput,   // the gain calculator's input voltage is 0: nothing computed, nothing said
  };

  Ending ending = Ending::kCompleted;
  std::vector<UnparsedEntry> unparsed;  // in the order the action read its entries
  // A refused entry where the status text does not say which of several it was.
  const TextField* refusedEntry = nullptr;
};

}  // namespace ombrix
