/*
 * Reads the files of an emission scan into tables. Each reader hands ReadColumnText a layout,
 * returns its FileError unchanged, and otherwise moves the frequencies and values into a
 * FrequencyTable; the File and Input forms first read the whole text and report a failed read
 * through ReadError. For a limit, the comment lines are then walked for "key: value" pairs, where
 * a detector key sets the base detector or adds a change above a frequency, and a Refusal thrown
 * there becomes a FileError carrying its line.
 */
#include "sweeps/emission_files.h"

#include <array>

#include "sweeps/column_text.h"
#include "sweeps/file_numbers.h"
#include "sweeps/file_text.h"
#include "sweeps/refusal.h"
#include "sweeps/text_lines.h"

namespace ombrix::sweeps {
namespace {

// Words match a name here in any case, and DetectorName gives the name back as written, so "qp"
// reads as kQuasiPeak and prints as "QP".
constexpr std::array<std::pair<std::string_view, Detector>, 3> kDetectors = {
    {{"PK", Detector::kPeak}, {"QP", Detector::kQuasiPeak}, {"AV", Detector::kAverage}}};

template <typename Content>
FileResult<Content> CannotRead(std::string_view name, const FileText& text) {
  return ReadError(name, text);
}

// The comment lines that ColumnData carries are dropped here; only ReadLimitText keeps them, for
// the provenance.
FileResult<FrequencyTable> ReadTable(std::string_view name, std::string_view text,
                                     const ColumnLayout& layout) {
  ColumnResult read = ReadColumnText(name, text, layout);
  if (auto* error = std::get_if<FileError>(&read)) return std::move(*error);
  ColumnData& data = std::get<ColumnData>(read);
  return FrequencyTable{std::string(name), std::move(data.frequencies), std::move(data.values)};
}

// "av above 1 GHz" into the limit's changes, or "qp" as its detector.
void ReadDetector(const CommentLine& comment, std::string_view value, LimitLine& limit) {
  std::string_view words = value;
  std::string_view word;
  NextWord(words, word);
  const std::optional<Detector> detector = DetectorOfWord(word);
  if (!detector) throw Refusal{comment.number, "no detector (pk, qp or av): " + Quoted(word)};
  // A lone word is the base detector; a second such line is refused rather than left to replace
  // the first.
  if (!NextWord(words, word)) {
    if (limit.detector) throw Refusal{comment.number, "a second detector without \"above\""};
    limit.detector = detector;
    return;
  }
  std::string_view number;
  std::string_view unit;
  double frequency = 0;
  // The chain stops at its first failure, so the unit's exponent is dereferenced only after it is
  // known to exist; exactly three words must follow the detector, and a frequency of 0 or below is
  // refused.
  const bool read =
      EqualsIgnoringCase(word, "above") && NextWord(words, number) && NextWord(words, unit) &&
      CountWords(words) == 0 && FrequencyUnitExponent(unit) &&
      ParseScaledReal(number, *FrequencyUnitExponent(unit), frequency) == RealWord::kNumber &&
      frequency > 0;
  if (!read) {
    throw Refusal{comment.number,
                  "expected a detector and perhaps \"above\" a frequency such as "
                  "\"av above 1 GHz\": " +
                      Quoted(value)};
  }
  const long double above = frequency;
  // A change needs a base detector from an earlier line and a frequency above the last change's,
  // with equal ones refused, so the changes stay strictly increasing.
  if (!limit.detector || (!limit.changes.empty() && above <= limit.changes.back().above)) {
    throw Refusal{comment.number,
                  "a detector above a frequency follows the detector below it, "
                  "in increasing frequency"};
  }
  limit.changes.push_back({above, *detector});
}

// Only lines with a colon and a one-word key count, so "Measured at: 3 m" is skipped for its
// space. Pairs are kept in order with duplicates, and a detector line is parsed before it is
// stored, so a refused one throws first.
void ReadProvenance(const std::vector<CommentLine>& comments, LimitLine& limit) {
  for (const CommentLine& comment : comments) {
    const std::size_t colon = comment.text.find(':');
    if (colon == std::string::npos) continue;
    const std::string_view key = Trimmed(std::string_view(comment.text).substr(0, colon));
    const std::string_view value = Trimmed(std::string_view(comment.text).substr(colon + 1));
    if (key.empty() || key.find(' ') != std::string_view::npos) continue;
    if (EqualsIgnoringCase(key, "detector")) ReadDetector(comment, value, limit);
    limit.provenance.emplace_back(key, value);
  }
}

}  // namespace

std::optional<Detector> DetectorOfWord(std::string_view word) {
  for (const auto& [name, detector] : kDetectors)
    if (EqualsIgnoringCase(word, name)) return detector;
  return std::nullopt;
}

std::string_view DetectorName(Detector detector) {
  for (const auto& [name, kind] : kDetectors)
    if (kind == detector) return name;
  return {};
}

// Starts from the base detector, and each change strictly below the frequency replaces it: with qp
// and "av above 1e9", 1e9 Hz still gives QP and 1.5e9 Hz gives AV.
std::optional<Detector> LimitLine::DetectorAt(long double frequency) const {
  std::optional<Detector> at = detector;
  for (const DetectorChange& change : changes)
    if (frequency > change.above) at = change.detector;
  return at;
}

// The first pair whose name matches in any case wins; a missing key and an empty value both give
// an empty text.
std::string LimitLine::Provenance(std::string_view key) const {
  for (const auto& [name, value] : provenance)
    if (EqualsIgnoringCase(name, key)) return value;
  return {};
}

FileResult<FrequencyTable> ReadScanText(std::string_view name, std::string_view text,
                                        const ScanLayout& layout) {
  return ReadTable(name, text,
                   {layout.valueColumn, layout.frequencyExponent, FrequencyOrder::kIncreasing, 1,
                    layout.linearReadings});
}

FileResult<FrequencyTable> ReadScanFile(const std::string& path, const ScanLayout& layout) {
  const FileText text = ReadWholeFile(path);
  if (text.Failed()) return CannotRead<FrequencyTable>(path, text);
  return ReadScanText(path, text.Text(), layout);
}

FileResult<FrequencyTable> ReadScanInput(int descriptor, std::string_view name,
                                         const ScanLayout& layout) {
  const FileText text = ReadOpenFile(descriptor);
  if (text.Failed()) return CannotRead<FrequencyTable>(name, text);
  return ReadScanText(name, text.Text(), layout);
}

FileResult<FrequencyTable> ReadFactorText(std::string_view name, std::string_view text) {
  return ReadTable(name, text, {2, std::nullopt, FrequencyOrder::kIncreasing, 2});
}

FileResult<FrequencyTable> ReadFactorFile(const std::string& path) {
  const FileText text = ReadWholeFile(path);
  if (text.Failed()) return CannotRead<FrequencyTable>(path, text);
  return ReadFactorText(path, text.Text());
}

// kStepsAllowed lets a frequency repeat for a step; a provenance Refusal keeps its line and
// reason, and cannotOpen stays false.
FileResult<LimitLine> ReadLimitText(std::string_view name, std::string_view text) {
  ColumnResult read =
      ReadColumnText(name, text, {2, std::nullopt, FrequencyOrder::kStepsAllowed, 2});
  if (auto* error = std::get_if<FileError>(&read)) return std::move(*error);
  ColumnData& data = std::get<ColumnData>(read);
  LimitLine limit;
  limit.breakpoints = {std::string(name), std::move(data.frequencies), std::move(data.values)};
  try {
    ReadProvenance(data.comments, limit);
  } catch (const Refusal& refusal) {
    return FileError{std::string(name), refusal.line, refusal.reason};
  }
  return limit;
}

// Errors name the file by its path, but the table takes `name`, so later scan refusals show the
// limit as the user named it.
FileResult<LimitLine> ReadLimitFile(const std::string& path, std::string_view name) {
  const FileText text = ReadWholeFile(path);
  if (text.Failed()) return CannotRead<LimitLine>(path, text);
  FileResult<LimitLine> read = ReadLimitText(path, text.Text());
  if (auto* limit = std::get_if<LimitLine>(&read)) limit->breakpoints.name = name;
  return read;
}

}  // namespace ombrix::sweeps
