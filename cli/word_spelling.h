// How the command line compares the words it is given with the names it knows: letters of
// either case, and the two characters that are both typed for "µ".
#pragma once

#include <algorithm>
#include <string_view>

namespace ombrix::cli {

inline constexpr std::string_view kMicroSign = "\u00B5";
inline constexpr std::string_view kGreekMu = "\u03BC";  // as long in UTF-8 as the micro sign

// a and b are equal if the case of their ASCII letters is ignored.
inline bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  const auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
  return std::ranges::equal(a, b, {}, lower, lower);
}

}  // namespace ombrix::cli
