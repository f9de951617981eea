/*
 * Turns user-named sources into corrections and limits: a double becomes a constant directly, a
 * string is read as a factor file, and a limit name is tried among the built-ins before being read
 * as a path, so a built-in name hides a file of that name.
 */
#include "sweeps/emission_sources.h"

#include <optional>
#include <utility>

#include "sweeps/builtin_limits.h"

namespace ombrix::sweeps {

FileResult<Correction> ReadCorrection(const CorrectionSource& source, bool subtracted) {
  if (const double* decibels = std::get_if<double>(&source))
    return Correction{*decibels, subtracted};
  FileResult<FrequencyTable> table = ReadFactorFile(std::get<std::string>(source));
  if (FileError* error = std::get_if<FileError>(&table)) return std::move(*error);
  return Correction{std::get<FrequencyTable>(std::move(table)), subtracted};
}

FileResult<LimitLine> ReadLimit(const std::string& nameOrPath) {
  if (std::optional<FileResult<LimitLine>> builtin = ReadBuiltinLimit(nameOrPath))
    return std::move(*builtin);
  return ReadLimitFile(nameOrPath, nameOrPath);
}

}  // namespace ombrix::sweeps
