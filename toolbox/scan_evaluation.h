// The scan page's evaluation, apart from its widgets so that it runs off the interface
// thread: the lists' words and the page's choices in, every file read where it is new or has
// changed on disk (fresh_files.h), each scan made into an `EmissionScan` and judged whole;
// out, what to say under each line of the lists, the judged scans and the chain's refusals.
//
//   ScanRequest request{{"scan.csv"}, {"cable.csv", "10"}, {}, {"cispr32-b-conducted-qp"}, ...};
//   ScanEvaluation done = EvaluateScans(request, files);   done.judged[0].judged.verdicts
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

#include "sweeps/emission_scan.h"
#include "sweeps/judged_scan.h"
#include "toolbox/fresh_files.h"

namespace ombrix::toolbox {

// The lists of the page, in the order of `ScanRequest::lists`.
enum ScanList { kScanList, kCorrectionList, kGainList, kLimitList, kScanListCount };

struct ScanRequest {
  std::array<QStringList, kScanListCount> lists;  // the words of each list
  sweeps::ScanLayout layout;
  sweeps::ScanSettings settings;  // the entries and choices; corrections and limits added
  bool entriesRead = true;        // false where an entry is no number: nothing is judged
  double requiredMargin = 0;
};

struct NamedJudgement {
  QString name;  // the scan file's name without its folder
  sweeps::EmissionScan scan;
  sweeps::JudgedScan judged;
};

struct ScanEvaluation {
  // Per list, per line: why its word could not be read, and whether its file was read again.
  std::array<std::vector<QString>, kScanListCount> lineNotes;
  std::vector<NamedJudgement> judged;
  QStringList refusals;  // "scan.csv: …", what the chain refused or could not evaluate
};

// The files read, kept between evaluations; used by one evaluation at a time.
struct ScanFiles {
  FreshFiles<sweeps::FrequencyTable> scans;
  FreshFiles<sweeps::Correction> corrections;
  FreshFiles<sweeps::LimitLine> limits;
};

// Never throws: a floating-point failure of a scan is one of its refusals.
ScanEvaluation EvaluateScans(ScanRequest request, ScanFiles& files);

}  // namespace ombrix::toolbox
