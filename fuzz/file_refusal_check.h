// The property every sweep file reader's refusal of a text in memory must hold: it names a
// line from 1 to the text's line count + 1 and gives a reason.
#pragma once

#include <string>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "sweeps/file_error.h"

namespace ombrix::fuzz {

inline long LineCount(std::string_view text) {
  long count = 0;
  for (const char c : text)
    count += c == '\n';
  return count + (!text.empty() && text.back() != '\n' ? 1 : 0);
}

inline void CheckRefusal(const sweeps::FileError& error, std::string_view text) {
  if (error.cannotOpen) Fail("a text in memory reported as a file that cannot be opened");
  if (error.line < 1 || error.line > LineCount(text) + 1) {
    Fail("refusal at line " + std::to_string(error.line) + " of a text of " +
         std::to_string(LineCount(text)) + " lines: " + error.reason);
  }
  if (error.reason.empty()) Fail("a refusal without a reason");
}

}  // namespace ombrix::fuzz
