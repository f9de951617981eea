// The S-parameter page's band summary, made off the interface thread: for each open file with
// a sweep, `SweepSummary`'s lines over the band typed in, one a line, or why there are none.
//
//   amp.s2p  S11  largest VSWR  3.000  at 1 GHz
#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "arithmetic/number_text.h"
#include "sweeps/sparameter_sweep.h"

namespace ombrix::toolbox {

struct SummaryRequest {
  struct File {
    QString name;
    std::shared_ptr<const sweeps::NetworkData> data;  // kept for as long as the summary runs
    std::vector<sweeps::Parameter> parameters;
  };
  std::vector<File> files;
  long double from = 0;  // Hz
  long double to = 0;
  ResultFormat numbers;
};

QString BandSummaryText(const SummaryRequest& request);

}  // namespace ombrix::toolbox
