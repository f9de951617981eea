// The numbers of a Touchstone file: reals as the nearest double, counts as whole numbers.
// Each refuses a word that is not wholly its kind of number, with the line it stands on.
#pragma once

#include <string_view>

namespace ombrix::sweeps {

// A decimal real with an optional sign ('+' too) and exponent, like "-1.5E+3" or ".5";
// refuses NaN and infinity texts, hexadecimal and values beyond the range of a double.
double ReadReal(std::string_view word, long line);

// A whole number from 1 to `largest`, like "4"; `what` names it in a refusal.
long long ReadCount(std::string_view word, long long largest, std::string_view what, long line);

}  // namespace ombrix::sweeps
