/*
 * Runs a calculator action over an in-memory panel and turns the way it ended into an
 * EvaluationRecord. A success yields results with their shown text, number length and finite
 * value. A failure yields one error per problem, naming the command-line entry and quoting what
 * the user gave. The helpers read the panel's result texts, values and messages, so they only mean
 * something after the action has run. Every failing ending gets kEntryRefused except a
 * floating-point exception, which gets its own status and keeps the texts already written.
 */
#include "cli/panel_evaluation.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "arithmetic/float_model.h"
#include "calculators/memory_panels.h"
#include "cli/message_text.h"

namespace ombrix::cli {
namespace {

std::string NotANumberText(std::string_view entryName, std::string_view text, int code) {
  const auto position = static_cast<std::size_t>(code);
  // Code is a position counted from 1, and one past the end means the text stopped short. For a
  // two-character text, code 3 picks the "ends where more is needed" wording; any other code picks
  // "unexpected character".
  const bool endsTooEarly = position == text.size() + 1;
  return std::string(entryName) + " \"" + ShownText(text, position) + "\" is not a number: " +
         (endsTooEarly ? "it ends where more is needed, at position "
                       : "unexpected character at position ") +
         std::to_string(code);
}

// How much of the result's text is the number: all but the blank and unit after it, or the
// lone blank of a row without unit.
std::size_t NumberLength(std::string_view shown, std::string_view unit) {
  // Shown "97.0 dBuv" with unit "dBuv" ends in the unit after a blank, so five characters go and
  // the length is 4. With an empty unit, "12.5 " loses only its trailing blank, also giving 4. The
  // size test keeps the blank's index in range.
  if (!unit.empty() && shown.size() > unit.size() && shown.ends_with(unit) &&
      shown[shown.size() - unit.size() - 1] == ' ') {
    shown.remove_suffix(unit.size() + 1);
  }
  if (shown.ends_with(' ')) shown.remove_suffix(1);
  return shown.size();
}

std::vector<ResultRecord> CompletedResults(MemoryPanel& panel,
                                           const std::vector<Quantity>& quantities) {
  const std::vector<std::optional<long double>>& values = panel.ResultValues();
  std::vector<ResultRecord> results;
  results.reserve(values.size());
  for (std::size_t row = 0; row < values.size(); ++row) {
    std::string text = panel.TakeResultText(row);
    // quantities.at throws std::out_of_range if the panel holds more result rows than there are
    // named quantities.
    const std::size_t numberLength = NumberLength(text, quantities.at(row).unit);
    // FiniteDouble leaves the value empty where the panel has none or it exceeds the double range.
    results.emplace_back(std::move(text), numberLength, FiniteDouble(values[row]));
  }
  return results;
}

// The texts written before a floating-point failure, which only the text format shows.
std::vector<ResultRecord> WrittenResults(const MemoryPanel& panel) {
  std::vector<ResultRecord> results;
  for (std::string& text : panel.WrittenResultTexts())
    results.push_back({std::move(text), 0, {}});
  return results;
}

const NamedEntry& Named(std::span<const NamedEntry> entries, const TextField* field) {
  // The field must be one of the entries, because the found iterator is dereferenced as it is.
  return *std::ranges::find(entries, field, &NamedEntry::field);
}

// "A \"0.5\": " for the entry at fault, where the action names one.
std::string EntryAtFault(std::span<const NamedEntry> entries, const TextField* field) {
  // An action that names no field gives an empty prefix, so the message is the status text alone.
  if (field == nullptr) return {};
  const NamedEntry& entry = Named(entries, field);
  return entry.name + " \"" + ShownText(entry.given, entry.given.size()) + "\": ";
}

}  // namespace

EvaluationRecord RunAction(MemoryPanel& panel, const std::function<ActionOutcome()>& action,
                           const TextField* status, const std::vector<Quantity>& quantities,
                           std::span<const NamedEntry> entries) {
  EvaluationRecord record;
  ActionOutcome outcome;
  // Only FloatingPointError is caught; the record then keeps the result texts already written, and
  // its error has no position.
  try {
    outcome = action();
  } catch (const FloatingPointError& error) {
    record.status = kFloatingPoint;
    record.results = WrittenResults(panel);
    record.errors.push_back({RecoverFromUnguardedFailure(error), std::nullopt});
    return record;
  }
  using Ending = ActionOutcome::Ending;
  switch (outcome.ending) {
    case Ending::kCompleted:
      record.results = CompletedResults(panel, quantities);
      return record;
    case Ending::kNotANumber:
      // One error per unparsed entry, with its parse code as the position.
      for (const UnparsedEntry& unparsed : outcome.unparsed) {
        const NamedEntry& entry = Named(entries, unparsed.field);
        record.errors.push_back({NotANumberText(entry.name, entry.given, unparsed.code),
                                 static_cast<std::size_t>(unparsed.code)});
      }
      break;
    case Ending::kOutOfRange:
      // The message quotes the whole entry, so it is shortened towards its end.
      for (const std::string& message : panel.Messages()) {
        record.errors.push_back({ShownText(message, message.size()), std::nullopt});
      }
      break;
    case Ending::kRefused:
      // A panel without a status line records a refusal with no message, only the kEntryRefused
      // status.
      if (status != nullptr) {
        record.errors.push_back(
            {EntryAtFault(entries, outcome.refusedEntry) + status->Text(), std::nullopt});
      }
      break;
    case Ending::kZeroInput:
      record.errors.push_back(
          {"VIN is 0: there is no gain over a zero input voltage", std::nullopt});
      break;
  }
  // Reached by every ending except kCompleted.
  record.status = kEntryRefused;
  return record;
}

std::vector<Quantity> Quantities(int count, RowName (*rowName)(int)) {
  std::vector<Quantity> quantities;
  // rowName is called for rows 0 to count-1, so a count of 0 or less gives no quantities.
  for (int row = 0; row < count; ++row) {
    const RowName name = rowName(row);
    quantities.push_back({std::string(name.quantity), std::string(name.unit)});
  }
  return quantities;
}

std::optional<double> FiniteDouble(std::optional<long double> number) {
  // The negated <= also rejects NaN, since any comparison with NaN is false. Where long double is
  // wider than double, 1e400L gives none while 1e300L converts.
  if (!number || !(std::fabs(*number) <= std::numeric_limits<double>::max())) return std::nullopt;
  return static_cast<double>(*number);
}

}  // namespace ombrix::cli
