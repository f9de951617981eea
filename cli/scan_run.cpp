#include "cli/scan_run.h"

#include <variant>

#include "arithmetic/number_text.h"
#include "cli/command_words.h"
#include "cli/exit_status.h"
#include "cli/file_errors.h"
#include "cli/invocation.h"
#include "cli/number_words.h"
#include "cli/scan_writers.h"
#include "sweeps/builtin_limits.h"
#include "sweeps/emission_scan.h"
#include "sweeps/scan_judgement.h"

namespace ombrix::cli {
namespace {

using sweeps::FileError;
using sweeps::FileResult;

// The files' contents, or the exit status of the first that was refused.
template <typename Content>
std::variant<Content, int> Checked(FileResult<Content> read, OutputChannel& err) {
  if (auto* error = std::get_if<FileError>(&read)) return ReportFileError(*error, err);
  return std::get<Content>(std::move(read));
}

std::variant<sweeps::Correction, int> ReadCorrection(const std::string& word, bool subtracted,
                                                     OutputChannel& err) {
  if (const std::optional<long double> decibels = ReadNumber(word)) {
    return sweeps::Correction{static_cast<double>(*decibels), subtracted};
  }
  auto table = Checked(sweeps::ReadFactorFile(word), err);
  if (const int* status = std::get_if<int>(&table)) return *status;
  return sweeps::Correction{std::get<sweeps::FrequencyTable>(std::move(table)), subtracted};
}

std::variant<sweeps::LimitLine, int> ReadLimit(const std::string& word, OutputChannel& err) {
  if (std::optional<FileResult<sweeps::LimitLine>> builtin = sweeps::ReadBuiltinLimit(word))
    return Checked(std::move(*builtin), err);
  return Checked(sweeps::ReadLimitFile(word, word), err);
}

// Everything the request names read into the scan's settings, or the exit status of a file
// that was refused.
std::variant<sweeps::ScanSettings, int> ReadSettings(const ScanRequest& request,
                                                     OutputChannel& err) {
  sweeps::ScanSettings settings{request.unit, request.impedance, {}, request.distances,
                                {},           request.detector};
  std::vector<std::pair<std::string, bool>> corrections;
  for (const std::string& factor : request.factors)
    corrections.emplace_back(factor, false);
  if (request.gain) corrections.emplace_back(*request.gain, true);
  for (const auto& [word, subtracted] : corrections) {
    auto correction = ReadCorrection(word, subtracted, err);
    if (const int* status = std::get_if<int>(&correction)) return *status;
    settings.corrections.push_back(std::get<sweeps::Correction>(std::move(correction)));
  }
  for (const std::string& word : request.limits) {
    auto limit = ReadLimit(word, err);
    if (const int* status = std::get_if<int>(&limit)) return *status;
    settings.limits.push_back(std::get<sweeps::LimitLine>(std::move(limit)));
  }
  return settings;
}

std::variant<sweeps::EmissionScan, int> PrepareScan(const ScanRequest& request, int input,
                                                    OutputChannel& err) {
  auto scan = Checked(request.file == kStandardInput
                          ? sweeps::ReadScanInput(input, kStandardInputName, request.layout)
                          : sweeps::ReadScanFile(request.file, request.layout),
                      err);
  if (const int* status = std::get_if<int>(&scan)) return *status;
  auto settings = ReadSettings(request, err);
  if (const int* status = std::get_if<int>(&settings)) return *status;
  auto made = sweeps::EmissionScan::Make(std::get<sweeps::FrequencyTable>(std::move(scan)),
                                         std::get<sweeps::ScanSettings>(std::move(settings)));
  if (const auto* refusal = std::get_if<sweeps::ScanRefusal>(&made)) {
    err.Write(request.context + refusal->reason + "\n");
    return kEntryRefused;
  }
  return std::get<sweeps::EmissionScan>(std::move(made));
}

std::vector<ScanPeak> FindPeaks(const sweeps::EmissionScan& scan,
                                const sweeps::ScanJudgement& judgement,
                                const ScanRequest& request) {
  std::vector<ScanPeak> peaks;
  for (const std::size_t index : judgement.Peaks(request.peaks, request.peakWidthPercent)) {
    ScanPeak peak{static_cast<int>(peaks.size()) + 1, {}, std::nullopt};
    scan.Evaluate(index, peak.point);
    if (!peak.point.margins.empty()) peak.remeasureWith = judgement.RemeasureWith(0, peak.point);
    peaks.push_back(std::move(peak));
  }
  return peaks;
}

int VerdictStatus(const std::vector<sweeps::LimitVerdict>& verdicts) {
  int status = kSuccess;
  for (const sweeps::LimitVerdict& verdict : verdicts) {
    if (verdict.kind == sweeps::VerdictKind::kFail) return kLimitFailed;
    if (verdict.kind == sweeps::VerdictKind::kMarginal) status = kLimitMarginal;
  }
  return status;
}

std::vector<std::string> LimitNames(const sweeps::EmissionScan& scan) {
  std::vector<std::string> names;
  for (const sweeps::LimitLine& limit : scan.Settings().limits)
    names.push_back(limit.breakpoints.name);
  return names;
}

}  // namespace

int RunScan(const ScanRequest& request, int input, OutputChannel& out, OutputChannel& err) {
  auto prepared = PrepareScan(request, input, err);
  if (const int* status = std::get_if<int>(&prepared)) return *status;
  const sweeps::EmissionScan& scan = std::get<sweeps::EmissionScan>(prepared);
  const std::unique_ptr<ScanWriter> writer = MakeScanWriter(
      request.format, LevelUnitNames.Name(request.unit), LimitNames(scan), request.digits, out);
  sweeps::ScanJudgement judgement(scan, request.requiredMargin);
  sweeps::ScanPoint point;
  bool failed = false;
  for (std::size_t index = 0; index < scan.PointCount() && !out.Failed(); ++index) {
    scan.Evaluate(index, point);
    writer->Point(point);
    judgement.Add(point);
    if (!point.failure.empty()) {
      err.Write("ombrix: " + Shown(request.file) + ": no level at " +
                PlainNumberText(point.frequency) + " Hz: " + point.failure + "\n");
      failed = true;
    }
  }
  const std::vector<sweeps::LimitVerdict> verdicts = judgement.Verdicts();
  writer->Peaks(FindPeaks(scan, judgement, request));
  writer->Verdicts(verdicts);
  return failed ? kFloatingPoint : VerdictStatus(verdicts);
}

}  // namespace ombrix::cli
