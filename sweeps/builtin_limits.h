// The limit lines installed with the program: one file NAME.limit each, in the folder
// share/harnwick-ombrix/limits beside the folder of the running program (so in the build
// tree as installed).
//
//   ReadBuiltinLimit("cispr32-b-radiated-3m"): the class B radiated limit at 3 m
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sweeps/emission_files.h"

namespace ombrix::sweeps {

std::filesystem::path BuiltinLimitFolder();

// The names of the built-in limits, sorted; none where the folder cannot be read.
std::vector<std::string> BuiltinLimitNames();

// The built-in limit of that name, or nothing where none has it. A name is letters, digits and
// '-' only, so that it never reaches outside the folder.
std::optional<FileResult<LimitLine>> ReadBuiltinLimit(std::string_view name);

}  // namespace ombrix::sweeps
