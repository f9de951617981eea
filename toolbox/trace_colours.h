// Colours for lines that must be told apart, each file's or each parameter's: Okabe and Ito's
// palette for colour-blind readers (Color Universal Design, 2008), dark enough on white, in
// an order that keeps the first ones furthest apart.
//
//   DistinctColour(0)   the first file's or parameter's blue, (0, 114, 178)
#pragma once

#include <QColor>
#include <array>
#include <cstddef>

namespace ombrix::toolbox {

inline const std::array kDistinctColours{
    QColor(0, 114, 178), QColor(213, 94, 0),   QColor(0, 158, 115), QColor(204, 121, 167),
    QColor(230, 159, 0), QColor(86, 180, 233), QColor(0, 0, 0)};

inline QColor DistinctColour(std::size_t index) {
  return kDistinctColours[index % kDistinctColours.size()];
}

}  // namespace ombrix::toolbox
