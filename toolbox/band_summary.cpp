/*
 * Makes the band summary text. Each file's data is swept over the requested band, every point is
 * fed to a SweepSummary, and each resulting line is prefixed with the file name. All lines are
 * joined with newlines, with no trailing one.
 */
#include "toolbox/band_summary.h"

#include <QCoreApplication>
#include <QStringList>

#include "sweeps/sweep_summary.h"

namespace ombrix::toolbox {
namespace {

QString Tr(const char* text) {
  return QCoreApplication::translate("SparamTool", text);
}

// "amp.s2p  S11  largest VSWR  3.000  at 1 GHz"
QString LineText(const QString& file, const sweeps::SummaryLine& line,
                 const ResultFormat& numbers) {
  return file + QStringLiteral("  ") +
         QString::fromStdString(sweeps::SummaryLineText(line, numbers, {}, UnitPrefixes::kSi));
}

}  // namespace

QString BandSummaryText(const SummaryRequest& request) {
  // A reversed band replaces the whole text with one sentence; equal ends pass on.
  if (request.to < request.from) return Tr("The band's end lies below its start.");
  QStringList lines;
  for (const SummaryRequest::File& file : request.files) {
    const sweeps::SparameterSweep sweep(
        *file.data, {file.parameters, sweeps::Band{request.from, request.to}, std::nullopt, true});
    // A file with no point in the band gets its own line, and the other files are still
    // summarized.
    if (sweep.PointCount() == 0) {
      lines << Tr("%1: no frequency of the file lies in the band").arg(file.name);
      continue;
    }
    sweeps::SweepSummary summary(sweep.Parameters());
    sweep.ForEachPoint([&](const sweeps::SweepPoint& point) { summary.Add(point); });
    for (const sweeps::SummaryLine& line : summary.Lines())
      lines << LineText(file.name, line, request.numbers);
  }
  return lines.join('\n');
}

}  // namespace ombrix::toolbox
