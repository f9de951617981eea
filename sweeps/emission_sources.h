// The corrections and limits of a scan as the user names them: a correction is a constant in
// dB or a factor table's file, a limit a built-in limit's name or a limit file.
//
//   ReadCorrection(2.0, false):                  2 dB added at every frequency
//   ReadCorrection("antenna.csv", false):        the table, or its FileError
//   ReadLimit("cispr32-b-conducted-qp"):         the built-in limit; "class-b.limit" the file
#pragma once

#include <string>
#include <variant>

#include "sweeps/emission_scan.h"

namespace ombrix::sweeps {

// A correction as named: a constant in dB, or a factor table's file.
using CorrectionSource = std::variant<double, std::string>;

// `subtracted` for a preamplifier's gain.
FileResult<Correction> ReadCorrection(const CorrectionSource& source, bool subtracted);

// The built-in limit of that name if there is one, else the file of that path.
FileResult<LimitLine> ReadLimit(const std::string& nameOrPath);

}  // namespace ombrix::sweeps
