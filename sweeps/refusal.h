// The refusal that the parts of the reader throw, to be turned into a FileError at the top.
#pragma once

#include <string>
#include <string_view>

namespace ombrix::sweeps {

struct Refusal {
  long line;
  std::string reason;
};

// The text of a word or number for a message: at most 24 characters, and a '?' for each
// byte that is not printable ASCII.
std::string Quoted(std::string_view text);

}  // namespace ombrix::sweeps
