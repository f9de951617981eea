// Reads Touchstone files (.sNp, versions 1.0/1.1 and 2.0) into the numbers as written, in a
// fixed layout; converting them to S and evaluating them per frequency is left to the caller.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "sweeps/file_error.h"

namespace ombrix::sweeps {

// The most ports of a network this program reads.
inline constexpr int kLargestPortCount = 99;

enum class ParameterKind { kS, kY, kZ, kH, kG };
enum class NumberForm { kDecibelAngle, kMagnitudeAngle, kRealImaginary };  // DB, MA, RI

// One line of two-port noise data, as written.
struct NoisePoint {
  long double frequency;      // Hz
  double minimumNoiseFigure;  // dB
  double magnitude;           // |Γopt|
  double angle;               // degrees
  double noiseResistance;     // see NetworkData::noiseResistanceNormalised
};

struct NetworkData {
  int version = 1;  // 1 (1.0 and 1.1) or 2
  int ports = 0;
  ParameterKind kind = ParameterKind::kS;
  NumberForm form = NumberForm::kMagnitudeAngle;
  // One reference impedance per port in ohms: the option line's R for every port, or in
  // version 2 the [Reference] keyword's values.
  std::vector<double> references;
  // Hz: each frequency read as the nearest double, times its unit's scale in long double.
  std::vector<long double> frequencies;
  // Per frequency ports * ports pairs (a, b) as written, in row-major order [i][j]: the
  // two-port orders of version 1 and of [Two-Port Data Order] put in place, and Lower or Upper
  // matrices completed by symmetry.
  std::vector<double> values;
  std::vector<NoisePoint> noise;
  // Version 1 gives Rn divided by the reference impedance; version 2 gives it in ohms.
  bool noiseResistanceNormalised = true;
};

using TouchstoneResult = std::variant<NetworkData, FileError>;

// Reads the text of a Touchstone file. `ports` is required for version 1; in version 2 it is
// checked against [Number of Ports]. `fileName` only names the file in a FileError.
TouchstoneResult ReadTouchstone(std::string_view fileName, std::string_view text,
                                std::optional<int> ports);

// Reads the file at `path` with one read. The port count comes from an .sNp name (any case)
// unless given; a name that disagrees with the count given, or names more than
// kLargestPortCount ports, is refused.
TouchstoneResult ReadTouchstoneFile(const std::string& path, std::optional<int> ports);

// Reads a file already open, such as standard input, to its end; `name` names it in a
// FileError.
TouchstoneResult ReadTouchstoneInput(int fileDescriptor, std::string_view name, int ports);

// The N of a name ending in .sNp (any case, N a count from 1 up without leading zeros, one too
// large for a long long given as its largest value), if it ends so.
std::optional<long long> PortsFromName(std::string_view path);

}  // namespace ombrix::sweeps
