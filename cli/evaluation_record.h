// What one evaluation of `ombrix` produced, apart from how it is written: the inputs, the
// impedance used, each result as its text and number, and the errors; the layout names the
// inputs and the quantity and unit of each result. Every subcommand fills these records and
// every output format writes them.
//
//   ombrix level 0 dBm: inputs {value "0", unit "dBm", impedance "50"}, impedance 50,
//   results[0] {shown "107.0 dBuv", number "107.0", value 106.98970004336019},
//   layout results[0] {"voltage level", "dBuv"}
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/exit_status.h"

namespace ombrix::cli {

// A result column: what a result measures and its unit ("" where it has none).
struct Quantity {
  std::string name;
  std::string unit;
};

// The names of a subcommand's inputs and results, the same for each of its evaluations.
struct RecordLayout {
  std::vector<std::string> entryNames;    // the numbers entered, one per entry or batch word
  std::vector<std::string> settingNames;  // what the command line fixes for every evaluation
  bool usesImpedance = false;
  std::vector<Quantity> results;

  // The entry names, then the setting names: the names of a record's inputs.
  std::vector<std::string> InputNames() const {
    std::vector<std::string> names = entryNames;
    names.insert(names.end(), settingNames.begin(), settingNames.end());
    return names;
  }
};

struct ResultRecord {
  std::string shownText;        // as the result field shows it: "107.0 dBuv", "2.0 ", "INF"
  std::size_t numberLength;     // how much of it is the number: 5 for "107.0 dBuv"
  std::optional<double> value;  // none where the text reads "INF" or it is no finite double

  // The text without the blank and unit after the number: "107.0", "2.0".
  std::string_view NumberText() const {
    return std::string_view(shownText).substr(0, numberLength);
  }
};

struct EntryError {
  std::string message;
  std::optional<std::size_t> position;  // 1-based, within the entry the message names
};

struct EvaluationRecord {
  ExitStatus status = kSuccess;
  // The entries' texts in the order of the layout's entry names, then the settings' texts;
  // an entry's text is none where its line could not be read into entries.
  std::vector<std::optional<std::string>> inputs;
  std::optional<double> impedance;  // the impedance used, once the evaluation used it
  bool impedanceUsed = false;
  std::vector<ResultRecord> results;  // after a floating-point failure: those written before it
  std::vector<EntryError> errors;
};

}  // namespace ombrix::cli
