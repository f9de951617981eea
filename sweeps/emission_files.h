// The files of an emission scan: the scan itself, the factor tables that correct it and the
// limit lines it is judged against, all in the column text form (column_text.h).
//
//   a limit file:  "# standard: CISPR 32\n# detector: qp\nMHz dBuV/m\n30 40\n230 40\n230 47\n"
//                  "1000 47\n": a step at 230 MHz, judged by a quasi-peak detector
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "sweeps/file_error.h"

namespace ombrix::sweeps {

// Values over frequency as a file gives them: a scan's readings or a table's dB.
struct FrequencyTable {
  std::string name;                      // the file's name as given
  std::vector<long double> frequencies;  // Hz
  std::vector<double> values;
};

// Ordered so that a reading of a later detector is never below that of an earlier one.
enum class Detector { kAverage, kQuasiPeak, kPeak };

// "pk", "qp" or "av", any case.
std::optional<Detector> DetectorOfWord(std::string_view word);
std::string_view DetectorName(Detector detector);  // "PK", "QP", "AV"

// A limit's detector above a frequency, as "# detector: av above 1 GHz" gives it.
struct DetectorChange {
  long double above;  // Hz
  Detector detector;
};

struct LimitLine {
  FrequencyTable breakpoints;  // a frequency given twice is a step
  // The detector the limit is measured with ("# detector: qp"), if the file says; changes
  // above given frequencies follow, in increasing order.
  std::optional<Detector> detector;
  std::vector<DetectorChange> changes;
  // The file's "# key: value" comment lines in order, such as {"standard", "CISPR 32"}.
  std::vector<std::pair<std::string, std::string>> provenance;

  std::optional<Detector> DetectorAt(long double frequency) const;
  // The provenance's value of `key`, or an empty text.
  std::string Provenance(std::string_view key) const;
};

struct ScanLayout {
  int valueColumn = 2;
  std::optional<int> frequencyExponent;  // the frequency column in 10^exponent Hz
  bool linearReadings = false;           // in V, A or W: a reading below 0 is refused with its line
};

template <typename Content>
using FileResult = std::variant<Content, FileError>;

// A scan: frequencies strictly increasing, at least one row. `name` names it in errors; the
// text is read from `path` unless given.
FileResult<FrequencyTable> ReadScanText(std::string_view name, std::string_view text,
                                        const ScanLayout& layout);
FileResult<FrequencyTable> ReadScanFile(const std::string& path, const ScanLayout& layout);
FileResult<FrequencyTable> ReadScanInput(int descriptor, std::string_view name,
                                         const ScanLayout& layout);

// A factor table: (frequency, dB), frequencies strictly increasing, at least two rows.
FileResult<FrequencyTable> ReadFactorText(std::string_view name, std::string_view text);
FileResult<FrequencyTable> ReadFactorFile(const std::string& path);

// A limit line: (frequency, dB), frequencies increasing or written twice for a step, at least
// two rows, and its provenance and detector from the comment lines.
FileResult<LimitLine> ReadLimitText(std::string_view name, std::string_view text);
FileResult<LimitLine> ReadLimitFile(const std::string& path, std::string_view name);

}  // namespace ombrix::sweeps
