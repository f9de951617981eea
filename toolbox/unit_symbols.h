// The toolbox shows units in their proper symbols, while the calculators, the command line and
// the main window spell them in ASCII: a "u" that means micro becomes "µ" and a "2" that means
// squared becomes "²". Only what the toolbox shows is mapped; the unit tables stay as they are.
//
//   ShownUnit("dBuV/m") == "dBµV/m"   ShownUnit("dBuv") == "dBµV"   ShownUnit("W/m2") == "W/m²"
//   ShownUnit("ohm") == "Ω"           ShownUnit("dBm") == "dBm"
#pragma once

#include <QString>

namespace ombrix::toolbox {

QString ShownUnit(const QString& unit);

}  // namespace ombrix::toolbox
