/*
 * Reads the option line by taking its words after the '#' one at a time and matching each,
 * ignoring case, against the tables of units, parameter kinds and number forms, then against R.
 * Given records which group has been seen, so a second unit, kind, form or reference is refused
 * even when it repeats the same value. A group that is absent keeps its default from Options.
 */
#include "sweeps/option_line.h"

#include <array>
#include <string>

#include "sweeps/file_numbers.h"
#include "sweeps/refusal.h"
#include "sweeps/text_lines.h"

namespace ombrix::sweeps {
namespace {

struct Unit {
  std::string_view name;
  long double scale;
};
// Hz per unit: "MHz" sets frequencyScale to 1e6.
constexpr std::array<Unit, 4> kUnits = {
    {{"HZ", 1.0L}, {"KHZ", 1e3L}, {"MHZ", 1e6L}, {"GHZ", 1e9L}}};

struct Kind {
  std::string_view name;
  ParameterKind kind;
};
constexpr std::array<Kind, 5> kKinds = {{{"S", ParameterKind::kS},
                                         {"Y", ParameterKind::kY},
                                         {"Z", ParameterKind::kZ},
                                         {"H", ParameterKind::kH},
                                         {"G", ParameterKind::kG}}};

struct Form {
  std::string_view name;
  NumberForm form;
};
constexpr std::array<Form, 3> kForms = {{{"DB", NumberForm::kDecibelAngle},
                                         {"MA", NumberForm::kMagnitudeAngle},
                                         {"RI", NumberForm::kRealImaginary}}};

// Which of the option line's words have been given, to refuse a second one.
struct Given {
  bool unit = false;
  bool kind = false;
  bool form = false;
  bool reference = false;
};

void MarkGiven(bool& given, std::string_view what, long line) {
  if (given) throw Refusal{line, "the option line gives the " + std::string(what) + " twice"};
  given = true;
}

// Takes the value from `rest`, so it is not read again as an option word; "R 0" or "R -50" is
// refused, and so is an R at the end of the line.
double ReadReference(std::string_view& rest, long line) {
  std::string_view word;
  if (!NextWord(rest, word)) throw Refusal{line, "the option line's R has no impedance after it"};
  const double reference = ReadReal(word, line);
  if (!(reference > 0)) {
    throw Refusal{line, "the reference impedance must be above 0, not " + Quoted(word)};
  }
  return reference;
}

// Reads one word (and for R its value) into `options`; false for a word it does not know.
bool ReadWord(std::string_view word, std::string_view& rest, Options& options, Given& given,
              long line) {
  for (const Unit& unit : kUnits) {
    if (!EqualsIgnoringCase(word, unit.name)) continue;
    MarkGiven(given.unit, "frequency unit", line);
    options.frequencyScale = unit.scale;
    return true;
  }
  for (const Kind& kind : kKinds) {
    if (!EqualsIgnoringCase(word, kind.name)) continue;
    MarkGiven(given.kind, "parameter", line);
    options.kind = kind.kind;
    return true;
  }
  for (const Form& form : kForms) {
    if (!EqualsIgnoringCase(word, form.name)) continue;
    MarkGiven(given.form, "number format", line);
    options.form = form.form;
    return true;
  }
  // R is tried last; a word matching no table returns false, and the caller names it in the
  // refusal.
  if (!EqualsIgnoringCase(word, "R")) return false;
  MarkGiven(given.reference, "reference impedance", line);
  options.reference = ReadReference(rest, line);
  return true;
}

}  // namespace

Options ReadOptionLine(std::string_view content, long line) {
  Options options;
  Given given;
  // Skipping the '#' makes "#MHz" read "MHz" as its first word.
  std::string_view rest = content.substr(1);
  std::string_view word;
  while (NextWord(rest, word)) {
    if (!ReadWord(word, rest, options, given, line)) {
      throw Refusal{line, "the option line has an unknown word " + Quoted(word)};
    }
  }
  return options;
}

}  // namespace ombrix::sweeps
