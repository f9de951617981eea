// The text form that spectrum analysers export and that factor tables and limit lines share:
// free-text header lines, then rows of (frequency, value) in columns. Comment lines begin with
// '#', '!' or ';'. The first line whose first field reads as a number begins the rows, whatever
// its other fields hold. The separator (a tab, ';', ',' or blanks) is the first that makes
// that line a row of numbers, and then holds for the file; where it is not ',', a decimal
// comma reads as a point. A comma never separates a line that holds a tab or a ';' or whose
// comma-separated fields hold blanks, nor a ';' one that holds a tab; a row split at commas
// whose first field is a whole number of 1 to 3 digits and whose next is exactly 3 digits,
// beginning with 0 or followed by another field, is refused as digits grouped with commas.
//
//   "Frequency [MHz];Level [dBuV]\n0,15;45,2\n0,16;44,9\n": rows (150000 Hz, 45.2), (160000, 44.9)
//   "150000 45.2\n150000 44.1\n" read as a scan: refused on line 2, the frequency does not increase
//   "Hz;dBuV\n150000;OVLD\n": refused on line 2, "OVLD" is not a number
//   "1,000,000;30\n": refused on line 1, "1,000,000" is not a number
//   "1,000,000 30\n": refused on line 1, "1,000,000" is not a number
//   "1,000,000,30\n" or "150,000,40\n": refused on line 1 as digits grouped with commas
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "sweeps/file_error.h"

namespace ombrix::sweeps {

// How the frequencies of a file must follow each other.
enum class FrequencyOrder {
  kIncreasing,    // scans and factor tables
  kStepsAllowed,  // limit lines: a frequency written twice makes a step
};

struct ColumnLayout {
  int valueColumn = 2;  // 1-based; the frequency is always the first column
  // The power of ten of Hz that the frequency column is written in (MHz: 6); unless given, a
  // unit word of the header (Hz, kHz, MHz or GHz, the last header line naming one, its first;
  // comment lines name none) or else Hz.
  std::optional<int> frequencyExponent;
  FrequencyOrder order = FrequencyOrder::kIncreasing;
  std::size_t leastRows = 1;
  // The values are readings in a linear unit (V, A or W), none of which lies below 0.
  bool linearValues = false;
};

struct CommentLine {
  long number;       // 1-based
  std::string text;  // after the marker, trimmed
};

struct ColumnData {
  std::vector<long double> frequencies;  // Hz, each the double nearest to what is written
  std::vector<double> values;
  std::vector<CommentLine> comments;
};

using ColumnResult = std::variant<ColumnData, FileError>;

// `name` only names the file in a FileError.
ColumnResult ReadColumnText(std::string_view name, std::string_view text,
                            const ColumnLayout& layout);

// The power of ten of Hz that a frequency unit word names, any case ("MHz": 6), if it is one.
std::optional<int> FrequencyUnitExponent(std::string_view word);

}  // namespace ombrix::sweeps
