// The numbers of the sweep files: reals as the nearest double, counts as whole numbers.
// The throwing forms refuse a word that is not wholly its kind of number, with its line.
#pragma once

#include <string_view>

namespace ombrix::sweeps {

enum class RealWord { kNumber, kNotNumber, kOutOfRange };

// A decimal real with an optional sign ('+' too) and exponent, like "-1.5E+3" or ".5", into
// `value`; NaN and infinity texts and hexadecimal are not numbers, and a value beyond the
// range of a double is out of range.
RealWord ParseReal(std::string_view word, double& value);

// ParseReal of the word's value times 10^exponent, rounded once: "0.15" with exponent 6 reads
// as 150000 exactly, as "0.15e6" would.
RealWord ParseScaledReal(std::string_view word, int exponent, double& value);

// ParseReal's number, or a refusal on `line`.
double ReadReal(std::string_view word, long line);

// A whole number from 1 to `largest`, like "4"; `what` names it in a refusal.
long long ReadCount(std::string_view word, long long largest, std::string_view what, long line);

}  // namespace ombrix::sweeps
