/*
 * Builds the S-parameter page's traces: for each file, one chart line per column of the charted
 * quantity and one Γ trace per reflection parameter, each sized to the sweep's point count and
 * then filled in place. AddFile appends the traces and records which sweep column feeds each one.
 * MakeTraces takes pointers into the trace vectors only after every file is added, because
 * appending could move them. Each file's points are then evaluated on two threads over disjoint
 * halves. Last, the files' first and last frequencies give the chart view.
 */
#include "toolbox/sweep_traces.h"

#include <algorithm>
#include <limits>
#include <numbers>
#include <span>
#include <thread>

#include "arithmetic/float_model.h"
#include "sweeps/sweep_table.h"
#include "toolbox/trace_colours.h"

namespace ombrix::toolbox {
namespace {

// Points evaluated per call to Evaluate through one reused buffer: a half of 600 points goes in
// runs of 256, 256 and 88.
constexpr std::size_t kRun = 256;
// A chart point whose value the sweep leaves empty gets NaN.
constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();

// A reflection's columns of |S| and of its angle in degrees, which give its Γ.
struct ReflectionColumns {
  std::size_t magnitude;
  std::size_t degrees;
};

// Where one file's points go: the chart lines of its drawn columns and its reflections' Γ.
struct FileTargets {
  // drawnColumns[n] feeds lines[n], and reflectionColumns[n] feeds reflections[n]; the pointers
  // are set by MakeTraces.
  std::vector<std::size_t> drawnColumns;
  std::vector<std::vector<charts::ChartPoint>*> lines;
  std::vector<ReflectionColumns> reflectionColumns;
  std::vector<std::vector<std::complex<double>>*> reflections;
};

// Evaluates the points [first, end) of the sweep into their places.
void FillPoints(const sweeps::SparameterSweep& sweep, const FileTargets& targets, std::size_t first,
                std::size_t end) {
  // Called here because this runs on both threads, and each thread has its own floating-point
  // environment.
  ConfigureFloatingPointUnit();
  // An empty range gives an empty buffer, and the loop below does not run.
  std::vector<sweeps::SweepPoint> run(std::min(kRun, end - first));
  for (std::size_t at = first; at < end; at += run.size()) {
    // The last run is cut to what is left of [first, end).
    const std::span<sweeps::SweepPoint> points(run.data(), std::min(run.size(), end - at));
    sweep.Evaluate(at, points);
    for (std::size_t k = 0; k < points.size(); ++k) {
      const sweeps::SweepPoint& point = points[k];
      const auto frequency = static_cast<double>(point.frequency);
      // Each thread writes only its own indexes at + k of the shared, already sized vectors, so
      // neither resizes them.
      for (std::size_t n = 0; n < targets.lines.size(); ++n)
        (*targets.lines[n])[at + k] = {frequency,
                                       point.values[targets.drawnColumns[n]].value_or(kNoValue)};
      for (std::size_t n = 0; n < targets.reflections.size(); ++n) {
        // The drawing's Γ from the magnitude and angle in degrees the sweep gives.
        const double magnitude = point.values[targets.reflectionColumns[n].magnitude].value_or(0);
        const double degrees = point.values[targets.reflectionColumns[n].degrees].value_or(0);
        (*targets.reflections[n])[at + k] = std::polar(magnitude, degrees * std::numbers::pi / 180);
      }
    }
  }
}

// Adds the file's lines and reflections, sized for its points, and says where each goes.
FileTargets AddFile(const TraceRequest& request, const TraceRequest::File& file,
                    SweepTraces& traces) {
  // The file must have a sweep, since it is dereferenced here.
  const sweeps::SparameterSweep& sweep = *file.sweep;
  const std::vector<sweeps::SweepColumn> columns = sweeps::SweepColumns(sweep.Parameters());
  FileTargets targets;
  const std::vector<sweeps::Parameter>& parameters = sweep.Parameters();
  const auto colourOf = [&](sweeps::Parameter parameter) {
    const auto place = static_cast<std::size_t>(
        std::find(parameters.begin(), parameters.end(), parameter) - parameters.begin());
    // With several files, all of a file's traces share its colour; otherwise a trace takes the
    // colour of its parameter's place in the list.
    return DistinctColour(request.severalFiles ? file.index : place);
  };
  std::size_t from = 0;  // no column of a parameter still to come lies before it
  for (const sweeps::Parameter parameter : parameters) {
    if (!parameter.IsReflection()) continue;
    // Each reflection must have both a magnitude and a degrees column at or after `from`, since
    // both results are dereferenced.
    const ReflectionColumns found{
        *sweeps::FindColumn(columns, parameter, sweeps::Quantity::kMagnitude, from),
        *sweeps::FindColumn(columns, parameter, sweeps::Quantity::kDegrees, from)};
    from = std::max(found.magnitude, found.degrees);
    targets.reflectionColumns.push_back(found);
    // Created empty and then sized, so FillPoints can write each point by its index.
    traces.reflections.push_back({file.index, colourOf(parameter), {}});
    traces.reflections.back().points.resize(sweep.PointCount());
  }
  // One line for each column of the charted quantity, in column order, which is the order
  // MakeTraces follows when it hands out pointers.
  for (std::size_t i = 0; i < columns.size(); ++i) {
    if (columns[i].quantity != request.quantity) continue;
    targets.drawnColumns.push_back(i);
    const sweeps::Parameter parameter = columns[i].parameter;
    std::string name = sweeps::ParameterName(parameter);
    // The file's name, a space and the parameter's name.
    if (request.severalFiles) name = file.name.toStdString() + ' ' + name;
    const QColor colour = colourOf(parameter);
    traces.chart.lines.push_back({name,
                                  charts::LineRole::kTrace,
                                  {},
                                  charts::TraceLook{colour.red(), colour.green(), colour.blue(),
                                                    !parameter.IsReflection()}});
    traces.chart.lines.back().points.resize(sweep.PointCount());
  }
  return targets;
}

}  // namespace

SweepTraces MakeTraces(const TraceRequest& request) {
  SweepTraces traces;
  traces.chart.valueAxisTitle = sweeps::RowOf(request.quantity).chartAxisTitle;
  std::vector<FileTargets> targets;
  for (const TraceRequest::File& file : request.files)
    targets.push_back(AddFile(request, file, traces));
  // Pointers into the lines only now that none will be added.
  std::size_t line = 0;
  std::size_t reflection = 0;
  // The counters walk the lines and reflections in the order AddFile appended them, file by file.
  for (FileTargets& target : targets) {
    for (std::size_t n = 0; n < target.drawnColumns.size(); ++n)
      target.lines.push_back(&traces.chart.lines[line++].points);
    for (std::size_t n = 0; n < target.reflectionColumns.size(); ++n)
      target.reflections.push_back(&traces.reflections[reflection++].points);
  }
  // Starting from ±infinity, the first file with points sets both ends; with no points anywhere,
  // lowest stays above highest.
  double lowest = std::numeric_limits<double>::infinity();
  double highest = -lowest;
  for (std::size_t k = 0; k < request.files.size(); ++k) {
    // Only what is drawn: the charted quantity, and the reflections' Γ.
    const TraceRequest::File& file = request.files[k];
    // A sweep of only the three quantities FillPoints reads, over the file's data and its
    // parameters.
    const sweeps::SparameterSweep sweep(
        *file.data, {file.sweep->Parameters(), {}, {}, false},
        {request.quantity, sweeps::Quantity::kMagnitude, sweeps::Quantity::kDegrees});
    const std::size_t count = sweep.PointCount();
    // A count of 1001 gives points 0–499 on this thread and 500–1000 on the other.
    const std::size_t half = count / 2;
    std::thread second([&] { FillPoints(sweep, targets[k], half, count); });
    FillPoints(sweep, targets[k], 0, half);
    // Joined before the local sweep and the targets go out of scope, since the thread reads both
    // by reference.
    second.join();
    if (count == 0) continue;
    const std::vector<long double>& frequencies = request.files[k].data->frequencies;
    // The file's first and last frequencies are taken as its ends.
    lowest = std::min(lowest, static_cast<double>(frequencies.front()));
    highest = std::max(highest, static_cast<double>(frequencies.back()));
  }
  // A single frequency gives no view, and neither does a log axis unless every frequency is above
  // 0.
  if (lowest < highest && (request.linearAxis || lowest > 0))
    traces.view =
        charts::ChartView{lowest, highest, std::nullopt, std::nullopt, request.linearAxis};
  return traces;
}

}  // namespace ombrix::toolbox
