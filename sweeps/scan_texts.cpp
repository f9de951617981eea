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

}  // namespace

std::string RemeasureNote(const std::optional<Detector>& detector) {
  return detector ? "re-measure with " + std::string(DetectorName(*detector)) : std::string();
}

VerdictParts VerdictTexts(const LimitVerdict& verdict, const ResultFormat& numbers,
                          UnitPrefixes prefixes) {
  VerdictParts parts{verdict.limit, std::string(VerdictName(verdict.kind)),
                     "no level under the limit", RemeasureNote(verdict.remeasureWith)};
  if (verdict.worstMargin) {
    parts.judgement = "worst margin ";
    AppendScanNumber(parts.judgement, numbers, verdict.worstMargin);
    parts.judgement += " dB at " + WholeValueText(verdict.frequency, "Hz", prefixes);
  }
  return parts;
}

const std::array<std::string_view, kPeakColumnCount> kPeakHeaders = {
    "peak", "frequency [Hz]", "level [dB]", "limit [dB]", "margin [dB]", "note"};

std::string_view PeakHeader(PeakColumn column, UnitPrefixes prefixes) {
  if (column == kPeakFrequency && prefixes == UnitPrefixes::kSi) return kPrefixedFrequencyColumn;
  return kPeakHeaders[column];
}

std::array<PeakCell, kPeakColumnCount> PeakCells(const ScanPeak& peak, const ResultFormat& numbers,
                                                 UnitPrefixes prefixes) {
  const ScanPoint& point = peak.point;
  const bool limited = !point.limits.empty() && point.limits.front();
  const std::optional<double> limit = limited ? point.limits.front() : std::nullopt;
  const std::optional<double> margin = limited ? point.margins.front() : std::nullopt;
  const auto numberCell = [&](const std::optional<double>& value) {
    std::string text;
    AppendScanNumber(text, numbers, value);
    return PeakCell{std::move(text), value};
  };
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
