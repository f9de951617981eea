// The S-parameter page's traces, made off the interface thread: the chosen quantity of each
// shown parameter of each open file as a chart line under the quantity's axis title
// (sweep_quantities.h), and each reflection's Γ for the Smith chart. The points are evaluated in
// runs on two threads, each filling its half of every trace in place, so a sweep of a million
// points costs half its evaluation and no copies.
//
//   SweepTraces traces = MakeTraces(request);   traces.chart.lines[0].points[k]
#pragma once

#include <QColor>
#include <QString>
#include <complex>
#include <cstddef>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "charts/chart_description.h"
#include "charts/chart_painter.h"
#include "sweeps/sparameter_sweep.h"

namespace ombrix::toolbox {

struct TraceRequest {
  struct File {
    std::size_t index;  // among the page's files, which gives its colour
    QString name;
    // The sweep reads the data, which the request keeps for as long as it runs.
    std::shared_ptr<const sweeps::NetworkData> data;
    std::shared_ptr<const sweeps::SparameterSweep> sweep;
  };
  std::vector<File> files;  // those with a sweep
  // Whether the page lists several files, with a sweep or not: each file's traces are then
  // named and coloured as its line in the list.
  bool severalFiles = false;
  sweeps::Quantity quantity = sweeps::Quantity::kDecibels;  // charted, under its axis title
  bool linearAxis = true;
};

// A reflection's Γ at each of its file's points, in the colour of its line on the chart.
struct ReflectionTrace {
  std::size_t file;  // its index among the page's files
  QColor colour;
  std::vector<std::complex<double>> points;
};

// Each trace is coloured by its parameter where the page lists one file, by its file where it
// lists several, and a transmission is dashed against a reflection's solid line (trace_colours.h).
struct SweepTraces {
  charts::LogFrequencyChart chart;
  std::optional<charts::ChartView> view;  // the files' frequencies, where they span a range
  std::vector<ReflectionTrace> reflections;
};

SweepTraces MakeTraces(const TraceRequest& request);

}  // namespace ombrix::toolbox
