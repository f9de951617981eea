/*
 * Finds the drawing module in its fixed places, loads it, looks up its chart-writing entry and
 * calls it with the chart and path. Each failure becomes a message that begins with the path.
 * WriteChart takes the program's location from /proc/self/exe and passes the places from
 * ChartModulePlaces to WriteChartWithModuleAt, which tries them in order.
 */
#include "cli/chart_plugin.h"

#include <array>
#include <cfenv>
#include <system_error>

#include <dlfcn.h>

#include "charts/chart_module.h"

namespace ombrix::cli {
namespace {

constexpr std::size_t kErrorRoom = 1024;

// Joins the places' folders for the missing-module message. Two places give "A nor B", completing
// "in neither"; three give "A, B nor C".
std::string Folders(const std::vector<std::filesystem::path>& places) {
  std::string folders;
  for (std::size_t k = 0; k < places.size(); ++k) {
    if (k > 0) folders += k + 1 == places.size() ? " nor " : ", ";
    folders += places[k].parent_path().string();
  }
  return folders;
}

}  // namespace

std::vector<std::filesystem::path> ChartModulePlaces(const std::filesystem::path& executable) {
  const std::filesystem::path folder = executable.parent_path();
  // The second place joins the program folder and the build-time relative path, normalised so that
  // /usr/bin/../lib/... reads as /usr/lib/..., then adds the module name.
  return {folder / OMBRIX_PLOT_MODULE,
          (folder / OMBRIX_PLOT_MODULE_FROM_PROGRAM).lexically_normal() / OMBRIX_PLOT_MODULE};
}

std::optional<std::string> WriteChartWithModuleAt(const std::vector<std::filesystem::path>& places,
                                                  const charts::LogFrequencyChart& chart,
                                                  const std::string& path) {
  const std::string context = path + ": cannot draw the chart: ";
  std::error_code error;
  const std::filesystem::path* module = nullptr;
  for (const std::filesystem::path& place : places) {
    // A place whose status cannot be read counts as absent, and its error code goes unreported.
    if (std::filesystem::is_regular_file(place, error)) {
      module = &place;
      break;
    }
  }
  if (module == nullptr)
    return context + "the drawing module " OMBRIX_PLOT_MODULE " is in neither " + Folders(places);

  // Kept loaded to the end: Qt is not made to be unloaded.
  void* handle = dlopen(module->c_str(), RTLD_NOW | RTLD_LOCAL);
  // With RTLD_NOW every symbol is resolved at load, so an unresolvable module fails here with
  // dlerror's text.
  if (handle == nullptr) return context + dlerror();
  const auto write =
      reinterpret_cast<charts::WriteChartFunction>(dlsym(handle, charts::kWriteChartEntry));
  if (write == nullptr)
    return context + module->string() + " belongs to another version of ombrix (it has no " +
           charts::kWriteChartEntry + ")";

  // The drawing leaves the program's floating-point unit as it found it: control words and
  // flags.
  std::fenv_t environment;
  std::fegetenv(&environment);
  std::array<char, kErrorRoom> message{};
  // The module returns nonzero on failure and writes its message into the zeroed buffer; the text
  // up to the first NUL becomes the error.
  const int status = write(&chart, path.c_str(), message.data(), message.size());
  std::fesetenv(&environment);
  if (status != 0) return std::string(message.data());
  return std::nullopt;
}

std::optional<std::string> WriteChart(const charts::LogFrequencyChart& chart,
                                      const std::string& path) {
  std::error_code error;
  // Follows the link the Linux kernel keeps to the running binary, so the places depend on where
  // the program lies, not on the working folder.
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error)
    return path + ": cannot draw the chart: the program's own folder is unknown (" +
           error.message() + ")";
  return WriteChartWithModuleAt(ChartModulePlaces(executable), chart, path);
}

}  // namespace ombrix::cli
