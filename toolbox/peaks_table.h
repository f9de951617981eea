// The peaks of a judged scan as a table: number, frequency, level, limit, margin and note
// (the detector to measure again with), sorted by any column with a click on its header
// (numbers by value) and copied as tab-separated text, its header first, by Ctrl+C.
//
//   1   96 MHz   37.80   40.00   2.200   re-measure with QP
#pragma once

#include <QString>
#include <QTableWidget>
#include <span>

#include "arithmetic/number_text.h"
#include "sweeps/scan_peaks.h"
#include "sweeps/scan_texts.h"

namespace ombrix::toolbox {

class PeaksTable : public QTableWidget {
 public:
  // The columns whose headers and cells sweeps/scan_texts.h writes.
  enum Column {
    kNumber = sweeps::kPeakNumber,
    kFrequency = sweeps::kPeakFrequency,
    kLevel = sweeps::kPeakLevel,
    kLimit = sweeps::kPeakLimit,
    kMargin = sweeps::kPeakMargin,
    kNote = sweeps::kPeakNote,
    kColumnCount = sweeps::kPeakColumnCount
  };

  explicit PeaksTable(QWidget* parent = nullptr);

  void ShowPeaks(std::span<const sweeps::ScanPeak> peaks, const ResultFormat& numbers);
  // The header and every row as shown, cells separated by tabs, each row ended by "\n".
  QString TabSeparatedText() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace ombrix::toolbox
