/*
 * Builds the chart description of a judged scan. ScanChart keeps the caller's traces in their
 * order and adds one line per limit, drawn by LimitOverScan over the scan's frequencies. Where a
 * margin is required, each limit line is followed by a copy lowered by that margin. Each peak that
 * has a level becomes a marker.
 */
#include "sweeps/scan_chart.h"

#include <cmath>
#include <limits>

#include "arithmetic/number_text.h"

namespace ombrix::sweeps {
namespace {

using charts::ChartPoint;

// The limit's line over the scan's range: its value at the scan's ends where it applies
// there, and its breakpoints in between.
std::vector<ChartPoint> LimitOverScan(const EmissionScan& scan, std::size_t limit) {
  const FrequencyTable& line = scan.Settings().limits[limit].breakpoints;
  // The scan's end points are evaluated for their frequencies and the limit's value there; the
  // scan must hold at least one point, as PointCount() - 1 is used.
  ScanPoint first;
  ScanPoint last;
  scan.Evaluate(0, first);
  scan.Evaluate(scan.PointCount() - 1, last);
  std::vector<ChartPoint> points;
  if (first.limits[limit])
    points.push_back({static_cast<double>(first.frequency), *first.limits[limit]});
  for (std::size_t i = 0; i < line.frequencies.size(); ++i) {
    // Only breakpoints strictly inside the scan are taken, at their table values: a limit from 150
    // kHz to 30 MHz over a scan from 1 to 10 MHz gives 1 MHz, the breakpoints between, then 10
    // MHz.
    if (line.frequencies[i] > first.frequency && line.frequencies[i] < last.frequency)
      points.push_back({static_cast<double>(line.frequencies[i]), line.values[i]});
  }
  // A scan of one point has the same first and last point, which is not added twice.
  if (last.limits[limit] && scan.PointCount() > 1)
    points.push_back({static_cast<double>(last.frequency), *last.limits[limit]});
  return points;
}

std::string ValueAxisTitle(const ScanSettings& settings) {
  // Only the first limit's "unit" provenance sets the unit; without limits or that entry the axis
  // reads "level [dBuV]".
  const std::string unit =
      settings.limits.empty() ? std::string() : settings.limits.front().Provenance("unit");
  return "level [" + (unit.empty() ? std::string("dBuV") : unit) + "]";
}

}  // namespace

charts::ChartPoint TracePoint(const ScanPoint& point) {
  const bool finite = point.level && std::isfinite(*point.level);
  return {static_cast<double>(point.frequency),
          finite ? *point.level : std::numeric_limits<double>::quiet_NaN()};
}

charts::LogFrequencyChart ScanChart(const EmissionScan& scan, const std::string& title,
                                    std::vector<ScanTrace> traces, std::span<const ScanPeak> peaks,
                                    double requiredMargin) {
  charts::LogFrequencyChart chart;
  chart.title = title;
  chart.valueAxisTitle = ValueAxisTitle(scan.Settings());
  for (ScanTrace& trace : traces)
    chart.lines.push_back(
        {std::move(trace.name), charts::LineRole::kTrace, std::move(trace.points)});
  for (std::size_t i = 0; i < scan.Settings().limits.size(); ++i) {
    const std::string& name = scan.Settings().limits[i].breakpoints.name;
    std::vector<ChartPoint> limit = LimitOverScan(scan, i);
    if (requiredMargin > 0) {
      // The margin line is copied before the limit's points are moved into the chart, each point
      // lowered by the margin: 66 less 6 is 60.
      std::vector<ChartPoint> margin = limit;
      for (ChartPoint& point : margin)
        point.value -= requiredMargin;
      chart.lines.push_back({name, charts::LineRole::kLimit, std::move(limit)});
      chart.lines.push_back({name + " - " + PlainNumberText(requiredMargin) + " dB",
                             charts::LineRole::kMarginLine, std::move(margin)});
    } else {
      chart.lines.push_back({name, charts::LineRole::kLimit, std::move(limit)});
    }
  }
  for (const ScanPeak& peak : peaks) {
    if (peak.point.level) {
      chart.markers.push_back(
          {peak.number, static_cast<double>(peak.point.frequency), *peak.point.level});
    }
  }
  // The markers get the name "peaks" only when some peak had a level.
  chart.markersName = chart.markers.empty() ? "" : "peaks";
  return chart;
}

}  // namespace ombrix::sweeps
