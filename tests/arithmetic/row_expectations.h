// Checks of a formula module's rows against reference values computed apart (to 21 digits):
// each row within four units in the last place of its double, or both without a value.
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <optional>

#include <gtest/gtest.h>

namespace ombrix {

// A row the formulas give no value, where the computation fails.
inline constexpr std::optional<double> kNoValue = std::nullopt;

template <std::size_t N>
void ExpectRows(const std::array<std::optional<double>, N>& rows,
                const std::array<std::optional<double>, N>& expected) {
  for (std::size_t row = 0; row < N; ++row) {
    if (!expected[row] || std::isinf(*expected[row])) {
      EXPECT_EQ(rows[row], expected[row]) << "row " << row;
    } else {
      ASSERT_TRUE(rows[row].has_value()) << "row " << row;
      EXPECT_DOUBLE_EQ(*rows[row], *expected[row]) << "row " << row;
    }
  }
}

}  // namespace ombrix
