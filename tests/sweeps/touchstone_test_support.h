// Reading a Touchstone text in the tests: the data, or a test failure naming the refusal.
#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <variant>

#include <gtest/gtest.h>

#include "sweeps/touchstone.h"

namespace ombrix::sweeps {

inline NetworkData ReadOrFail(std::string_view text, std::optional<int> ports) {
  TouchstoneResult result = ReadTouchstone("test.snp", text, ports);
  if (const auto* error = std::get_if<FileError>(&result)) {
    ADD_FAILURE() << "refused at line " << error->line << ": " << error->reason;
    return {};
  }
  return std::get<NetworkData>(std::move(result));
}

// The pair [i][j] (0-based) at frequency index k.
inline std::pair<double, double> PairAt(const NetworkData& data, std::size_t k, int i, int j) {
  const auto ports = static_cast<std::size_t>(data.ports);
  const std::size_t at =
      2 * (k * ports * ports + static_cast<std::size_t>(i) * ports + static_cast<std::size_t>(j));
  if (at + 1 >= data.values.size()) {
    ADD_FAILURE() << "no pair [" << i << "][" << j << "] at frequency " << k;
    return {};
  }
  return {data.values[at], data.values[at + 1]};
}

}  // namespace ombrix::sweeps
