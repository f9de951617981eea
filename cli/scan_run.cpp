/*
 * Carries out a scan request from start to finish. PrepareScan reads the scan from a file or the
 * given input descriptor, reads every correction and limit into settings, and builds the
 * EmissionScan. RunScan then streams each point through the chosen ScanWriter, feeding the
 * judgement and, when a picture is asked for, the chart trace. It then writes peaks and verdicts
 * and, optionally, the picture. Each failing step reports on err and returns its exit status at
 * once, carried as the int alternative of a variant. The final status ranks a missing level above
 * any verdict.
 */
#include "cli/scan_run.h"

#include <filesystem>
#include <variant>

#include "arithmetic/number_text.h"
#include "cli/chart_plugin.h"
#include "cli/command_words.h"
#include "cli/exit_status.h"
#include "cli/file_errors.h"
#include "cli/invocation.h"
#include "cli/scan_writers.h"
#include "cli/sweep_points.h"
#include "sweeps/emission_scan.h"
#include "sweeps/emission_sources.h"
#include "sweeps/scan_chart.h"
#include "sweeps/scan_judgement.h"
#include "sweeps/scan_texts.h"

namespace ombrix::cli {
namespace {

using sweeps::FileError;
using sweeps::FileResult;

// The files' contents, or the exit status of the first that was refused.
template <typename Content>
std::variant<Content, int> Checked(FileResult<Content> read, OutputChannel& err) {
  // The int is whatever ReportFileError returns for that error, given err to report on; the caller
  // only forwards it.
  if (auto* error = std::get_if<FileError>(&read)) return ReportFileError(*error, err);
  return std::get<Content>(std::move(read));
}

// Everything the request names read into the scan's settings, or the exit status of a file
// that was refused.
std::variant<sweeps::ScanSettings, int> ReadSettings(const ScanRequest& request,
                                                     OutputChannel& err) {
  // Unit, impedance, distances and detector come straight from the request. Corrections and limits
  // start empty and are filled below.
  sweeps::ScanSettings settings{request.unit, request.impedance, {}, request.distances,
                                {},           request.detector};
  // Factors come first as added corrections, then the gain, flagged to be subtracted, so
  // settings.corrections keeps that order. The first refused source stops reading, and its status
  // is returned.
  std::vector<std::pair<sweeps::CorrectionSource, bool>> corrections;
  for (const sweeps::CorrectionSource& factor : request.factors)
    corrections.emplace_back(factor, false);
  if (request.gain) corrections.emplace_back(*request.gain, true);
  for (const auto& [source, subtracted] : corrections) {
    auto correction = Checked(sweeps::ReadCorrection(source, subtracted), err);
    if (const int* status = std::get_if<int>(&correction)) return *status;
    settings.corrections.push_back(std::get<sweeps::Correction>(std::move(correction)));
  }
  // Limits are read in the order given, stopping at the first one refused.
  for (const std::string& word : request.limits) {
    auto limit = Checked(sweeps::ReadLimit(word), err);
    if (const int* status = std::get_if<int>(&limit)) return *status;
    settings.limits.push_back(std::get<sweeps::LimitLine>(std::move(limit)));
  }
  return settings;
}

std::variant<sweeps::EmissionScan, int> PrepareScan(const ScanRequest& request, int input,
                                                    OutputChannel& err) {
  // A file equal to kStandardInput reads from the descriptor `input` under the standard-input
  // name; any other path is opened as a file.
  auto scan = Checked(request.file == kStandardInput
                          ? sweeps::ReadScanInput(input, kStandardInputName, request.layout)
                          : sweeps::ReadScanFile(request.file, request.layout),
                      err);
  if (const int* status = std::get_if<int>(&scan)) return *status;
  // Settings are read only after the scan data was accepted, so a bad scan file is reported before
  // any correction or limit file.
  auto settings = ReadSettings(request, err);
  if (const int* status = std::get_if<int>(&settings)) return *status;
  auto made = sweeps::EmissionScan::Make(std::get<sweeps::FrequencyTable>(std::move(scan)),
                                         std::get<sweeps::ScanSettings>(std::move(settings)));
  // A scan that cannot be built from these settings is reported after request.context and ends
  // with kEntryRefused.
  if (const auto* refusal = std::get_if<sweeps::ScanRefusal>(&made)) {
    err.Write(request.context + refusal->reason + "\n");
    return kEntryRefused;
  }
  return std::get<sweeps::EmissionScan>(std::move(made));
}

// A FAIL of the points judged holds whatever the others would show; an unjudged point leaves
// no PASS or MARGINAL standing, unless that partial judgement is accepted.
int VerdictStatus(const std::vector<sweeps::LimitVerdict>& verdicts,
                  const sweeps::ScanCoverage& coverage, bool partialAccepted) {
  // Verdicts {PASS, MARGINAL} with full coverage give kLimitMarginal, and {MARGINAL, FAIL} return
  // kLimitFailed at the FAIL. {PASS} over partial coverage that is not accepted gives kIncomplete.
  // No verdicts at all give kSuccess whatever the coverage.
  int status = kSuccess;
  for (const sweeps::LimitVerdict& verdict : verdicts) {
    if (verdict.kind == sweeps::VerdictKind::kFail) return kLimitFailed;
    if (verdict.kind == sweeps::VerdictKind::kMarginal) status = kLimitMarginal;
  }
  if (!verdicts.empty() && !coverage.Complete() && !partialAccepted) return kIncomplete;
  return status;
}

std::string ChartTitle(const ScanRequest& request) {
  // The file is named by its last path component, or by the standard-input name, and the limit
  // words join it in the title.
  return sweeps::ScanChartTitle(
      {request.file == kStandardInput ? std::string(kStandardInputName)
                                      : std::filesystem::path(request.file).filename().string()},
      request.limits);
}

// The exit status of writing the picture: 0, or 74 after saying why it was not written.
int WritePicture(const ScanRequest& request, const sweeps::EmissionScan& scan,
                 std::vector<charts::ChartPoint> trace, std::span<const ScanPeak> peaks,
                 OutputChannel& err) {
  // The whole trace becomes a single series named "level". WriteChart returns an error text on
  // failure and none on success.
  const charts::LogFrequencyChart chart = sweeps::ScanChart(
      scan, ChartTitle(request), {{"level", std::move(trace)}}, peaks, request.requiredMargin);
  if (const std::optional<std::string> error = WriteChart(chart, *request.plot)) {
    err.Write("ombrix: " + *error + "\n");
    return kInputOutput;
  }
  return kSuccess;
}

}  // namespace

int RunScan(const ScanRequest& request, int input, OutputChannel& out, OutputChannel& err) {
  auto prepared = PrepareScan(request, input, err);
  if (const int* status = std::get_if<int>(&prepared)) return *status;
  // A reference into `prepared`, which lives until the function returns.
  const sweeps::EmissionScan& scan = std::get<sweeps::EmissionScan>(prepared);
  // The text and table writers write their header row when constructed, so it comes before every
  // point.
  const std::unique_ptr<ScanWriter> writer =
      MakeScanWriter(request.format, LevelUnitNames.Name(request.unit),
                     sweeps::LimitNames(scan.Settings()), request.digits, request.prefixes, out);
  sweeps::ScanJudgement judgement(scan, request.requiredMargin);
  std::vector<charts::ChartPoint> trace;
  // The trace is only collected, and its space only reserved, when a picture is asked for.
  if (request.plot) trace.reserve(scan.PointCount());
  bool failed = false;
  // Runs for each point. A point without a level is reported on err and marks the run failed, but
  // the callback returns normally, so later points, peaks and verdicts are still judged and
  // written.
  WriteSweepPoints<sweeps::ScanPoint>(scan, *writer, out, [&](const sweeps::ScanPoint& point) {
    judgement.Add(point);
    if (request.plot) trace.push_back(sweeps::TracePoint(point));
    if (!point.failure.empty()) {
      err.Write("ombrix: " + Shown(request.file) + ": no level at " +
                PlainNumberText(point.frequency) + " Hz: " + point.failure + "\n");
      failed = true;
    }
  });
  // Taken only after every point has been added to the judgement.
  const std::vector<sweeps::LimitVerdict> verdicts = judgement.Verdicts();
  const std::vector<ScanPeak> peaks =
      sweeps::FindPeaks(scan, judgement, request.peaks, request.peakWidthPercent);
  writer->Peaks(peaks);
  writer->Verdicts(verdicts, judgement.Coverage(), request.partialAccepted);
  // An unwritable picture overrides every other status, after points, peaks and verdicts have
  // already been written.
  if (request.plot && WritePicture(request, scan, std::move(trace), peaks, err) != kSuccess)
    return kInputOutput;
  // A point without a level outranks any limit verdict.
  return failed ? kFloatingPoint
                : VerdictStatus(verdicts, judgement.Coverage(), request.partialAccepted);
}

}  // namespace ombrix::cli
