// The toolbox's saves, tables and pictures alike, written by the program's one rule for the
// files it writes (files/file_output.h): the path as the file dialogs give it, and a failure's
// reason as the pages show it. A FIFO that no program reads from is refused at once rather than
// waited for, so that the window does not freeze.
//
//   SaveFile("/media/full/scan.csv", rows)
//       "/media/full/scan.csv: cannot write: No space left on device"
//   SavePicture("chart.svg", charts::kReportLayout, paint)   nothing: an 800 × 450 SVG
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <string_view>

#include "charts/picture_file.h"

namespace ombrix::toolbox {

// Nothing when `bytes` are the whole of the file at `path`, otherwise the reason.
std::optional<QString> SaveFile(const QString& path, std::string_view bytes);
std::optional<QString> SaveFile(const QString& path, const QByteArray& bytes);

// Nothing when the picture `paint` draws is written to `path` as its extension says
// (charts/picture_file.h), otherwise the reason; `title` names an SVG.
std::optional<QString> SavePicture(const QString& path, const charts::PictureLayout& layout,
                                   const charts::PaintPicture& paint, const QString& title = {});

}  // namespace ombrix::toolbox
