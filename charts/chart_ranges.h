// What a chart's axes span when no view says: the traces' frequencies (or, without traces, all
// lines'), and the least to the greatest value shown between those frequencies, with a little
// room above.
//
//   FrequencyRange(chart)                 {30e6, 1e9} for a scan from 30 MHz to 1 GHz
//   ValueRange(chart, {30e6, 100e6})      the values drawn from 30 to 100 MHz
#pragma once

#include "charts/chart_description.h"

namespace ombrix::charts {

struct ChartRange {
  double low;
  double high;
};

// Whether the logarithmic axis can span `frequency`; others are left out of the range.
bool UsableFrequency(double frequency);

// The traces' frequencies, or without traces all lines' frequencies; an empty chart's 1 MHz
// to 1 GHz, and the decade around a single frequency.
ChartRange FrequencyRange(const LogFrequencyChart& chart);

// The least and greatest value shown between the frequencies: the points there, and where a
// limit's segment crosses an end of the axis, its value at that end.
ChartRange ValueRange(const LogFrequencyChart& chart, const ChartRange& frequencies);

}  // namespace ombrix::charts
