/*
 * Finds the limit-line folder from the path of the running program, as read from the Linux link
 * /proc/self/exe, then lists the NAME.limit files there or reads one of them by name. When the
 * link cannot be read, the folder is an empty path, so the listing finds nothing and a read finds
 * no file.
 */
#include "sweeps/builtin_limits.h"

#include <algorithm>
#include <system_error>

namespace ombrix::sweeps {
namespace {

constexpr std::string_view kExtension = ".limit";

// An empty name is refused too, so a name always adds at least one character to the path.
bool IsLimitName(std::string_view name) {
  return !name.empty() && std::ranges::all_of(name, [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
  });
}

}  // namespace

std::filesystem::path BuiltinLimitFolder() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return {};
  // Two parent_path steps go from the program up past its own folder: for example /usr/bin/ombrix
  // gives /usr/share/harnwick-ombrix/limits.
  return program.parent_path().parent_path() / "share" / "harnwick-ombrix" / "limits";
}

std::vector<std::string> BuiltinLimitNames() {
  std::vector<std::string> names;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(BuiltinLimitFolder(), error)) {
    const std::filesystem::path& path = entry.path();
    if (path.extension() == kExtension && IsLimitName(path.stem().string()))
      names.push_back(path.stem().string());
  }
  std::ranges::sort(names);
  return names;
}

std::optional<FileResult<LimitLine>> ReadBuiltinLimit(std::string_view name) {
  if (!IsLimitName(name)) return std::nullopt;
  const std::filesystem::path path =
      BuiltinLimitFolder() / (std::string(name) + std::string(kExtension));
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  return ReadLimitFile(path.string(), name);
}

}  // namespace ombrix::sweeps
