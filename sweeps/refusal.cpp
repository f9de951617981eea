/*
 * Quotes at most 24 characters of a text for a refusal, shows each byte outside printable ASCII as
 * '?', and adds "..." to a longer text.
 */
#include "sweeps/refusal.h"

namespace ombrix::sweeps {

std::string Quoted(std::string_view text) {
  constexpr std::size_t kLongest = 24;
  std::string quoted = "\"";
  for (std::size_t i = 0; i < text.size() && i < kLongest; ++i) {
    const char c = text[i];
    quoted += c >= ' ' && c <= '~' ? c : '?';
  }
  if (text.size() > kLongest) quoted += "...";
  return quoted + "\"";
}

}  // namespace ombrix::sweeps
