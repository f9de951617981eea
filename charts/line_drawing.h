// A chart line as it is drawn, in pixels, parted at gaps (a NaN value, or a frequency that the
// logarithmic axis cannot show). A line with no more points than the plot has pixel columns
// runs point to point; a longer one, such as a trace of a million points, becomes runs of
// pixel columns, each spanning the least to the greatest value that falls in it, drawn as
// one band through them: so every spike stays, and the picture holds a few thousand points.
//
//   LineDrawing(trace, frequencyAxis, valueAxis, 0.5)    columns of half a pixel (PNG at 2×)
#pragma once

#include <QPolygonF>
#include <span>
#include <vector>

#include "charts/chart_description.h"
#include "charts/frequency_axis.h"
#include "charts/value_axis.h"

namespace ombrix::charts {

// A pixel column's span: `top` the pixel of its greatest value, `bottom` of its least.
struct ColumnSpan {
  double x;  // the column's middle
  double top;
  double bottom;
};

struct LineShape {
  std::vector<QPolygonF> polylines;                 // point to point
  std::vector<std::vector<ColumnSpan>> columnRuns;  // reduced to pixel columns
};

LineShape LineDrawing(std::span<const ChartPoint> points, const FrequencyAxis& frequencyAxis,
                      const ValueAxis& valueAxis, double columnWidth);

}  // namespace ombrix::charts
