/*
 * Builds the words of a judged scan's report from its verdicts, coverage and peaks, each function
 * returning texts for a view to lay out. Frequencies are written whole, plain with " Hz" or with
 * SI prefixes. Numbers go through AppendScanNumber, so infinities read as they do in the scan
 * table.
 */
#include "sweeps/scan_texts.h"

#include "sweeps/scan_table.h"
#include "sweeps/sweep_table.h"

namespace ombrix::sweeps {
namespace {

std::string Joined(const std::vector<std::string>& words) {
  std::string text;
  for (std::size_t i = 0; i < words.size(); ++i)
    text += (i > 0 ? ", " : "") + words[i];
  return text;
}

// "30000000 Hz" for a single frequency, "30000000 to 1000000000 Hz" for a band; with SI
// prefixes "30 MHz" and "30 MHz to 1 GHz".
std::string RunText(const FrequencyRun& run, UnitPrefixes prefixes) {
  if (prefixes == UnitPrefixes::kSi) {
    std::string text = SiWholeText(run.low, "Hz");
    // A run of one point, low equal to high, is written once: "30000000 Hz", not "30000000 to
    // 30000000 Hz".
    if (run.high != run.low) text += " to " + SiWholeText(run.high, "Hz");
    return text;
  }
  std::string text = PlainNumberText(run.low);
  if (run.high != run.low) text += " to " + PlainNumberText(run.high);
  return text + " Hz";
}

}  // namespace

std::string GroupedCount(std::size_t count) {
  std::string digits = std::to_string(count);
  // Commas go in from the right so earlier positions stay valid: "1234567" takes one at 4, giving
  // "1234,567", then at 1, giving "1,234,567"; three digits or fewer take none.
  for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3)
    digits.insert(static_cast<std::size_t>(at), ",");
  return digits;
}

std::string RemeasureNote(const std::optional<Detector>& detector) {
  return detector ? "re-measure with " + std::string(DetectorName(*detector)) : std::string();
}

VerdictParts VerdictTexts(const LimitVerdict& verdict, std::size_t points,
                          const ResultFormat& numbers, UnitPrefixes prefixes) {
  // The judgement starts as "no level under the limit" and is replaced only where the verdict has
  // a worst margin.
  VerdictParts parts{
      verdict.limit, std::string(VerdictName(verdict.kind)), "no level under the limit",
      RemeasureNote(verdict.remeasureWith),
      "judged " + GroupedCount(verdict.judgedPoints) + " of " + GroupedCount(points) + " points"};
  // The band is added only where some point was judged, since judgedBand is otherwise never set
  // from the scan.
  if (verdict.judgedPoints > 0) parts.coverage += ", " + RunText(verdict.judgedBand, prefixes);
  if (verdict.worstMargin) {
    parts.judgement = "worst margin ";
    AppendScanNumber(parts.judgement, numbers, verdict.worstMargin);
    parts.judgement += " dB at " + WholeValueText(verdict.frequency, "Hz", prefixes);
  }
  return parts;
}

CoverageParts CoverageTexts(const ScanCoverage& coverage, bool partialAccepted,
                            UnitPrefixes prefixes) {
  CoverageParts parts{partialAccepted ? "PARTIAL" : "INCOMPLETE",
                      "judged by no limit: " + GroupedCount(coverage.points - coverage.judged) +
                          " of " + GroupedCount(coverage.points) + " points"};
  for (const FrequencyRun& run : coverage.unjudged)
    parts.unjudged += ", " + RunText(run, prefixes);
  return parts;
}

const std::array<std::string_view, kPeakColumnCount> kPeakHeaders = {
    "peak", "frequency [Hz]", "level [dB]", "limit [dB]", "margin [dB]", "note"};

std::string_view PeakHeader(PeakColumn column, UnitPrefixes prefixes) {
  // Only the frequency header changes with SI prefixes, as its cells then carry their unit.
  if (column == kPeakFrequency && prefixes == UnitPrefixes::kSi) return kPrefixedFrequencyColumn;
  return kPeakHeaders[column];
}

std::array<PeakCell, kPeakColumnCount> PeakCells(const ScanPeak& peak, const ResultFormat& numbers,
                                                 UnitPrefixes prefixes) {
  const ScanPoint& point = peak.point;
  // The first limit counts only where the scan has limits and that limit applies at the peak's
  // point; otherwise both its cells are empty, text and number.
  const bool limited = !point.limits.empty() && point.limits.front();
  const std::optional<double> limit = limited ? point.limits.front() : std::nullopt;
  const std::optional<double> margin = limited ? point.margins.front() : std::nullopt;
  const auto numberCell = [&](const std::optional<double>& value) {
    std::string text;
    AppendScanNumber(text, numbers, value);
    return PeakCell{std::move(text), value};
  };
  // Every cell but the note carries the number it shows, the frequency as a double, for a view to
  // sort by.
  return {PeakCell{std::to_string(peak.number), peak.number},
          PeakCell{prefixes == UnitPrefixes::kSi ? SiWholeText(point.frequency, "Hz")
                                                 : PlainNumberText(point.frequency),
                   static_cast<double>(point.frequency)},
          numberCell(point.level),
          limited ? PeakCell{numbers.Result(*limit), limit} : PeakCell{},
          limited ? numberCell(margin) : PeakCell{},
          PeakCell{RemeasureNote(peak.remeasureWith), std::nullopt}};
}

std::vector<std::string> LimitNames(const ScanSettings& settings) {
  std::vector<std::string> names;
  for (const LimitLine& limit : settings.limits)
    names.push_back(limit.breakpoints.name);
  return names;
}

std::string ScanChartTitle(const std::vector<std::string>& scans,
                           const std::vector<std::string>& limits) {
  return limits.empty() ? Joined(scans) : Joined(scans) + " against " + Joined(limits);
}

}  // namespace ombrix::sweeps
