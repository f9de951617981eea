// Blocks made on two threads and taken in order: every index once and in order, whatever the
// count and the block size, a stop that takes no further block, a failure that reaches the
// caller, and extended precision on the second thread.
#include "sweeps/ordered_blocks.h"

#include <numeric>
#include <stdexcept>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace ombrix::sweeps {
namespace {

using Indices = std::vector<std::size_t>;

// The indices taken, block by block, over `count` indices in blocks of `blockSize`.
Indices TakenIndices(std::size_t count, std::size_t blockSize) {
  Indices taken;
  ForEachBlockInOrder<Indices>(
      count, blockSize,
      [](std::size_t first, std::size_t last, Indices& block) {
        block.resize(last - first);
        std::iota(block.begin(), block.end(), first);
      },
      [&](const Indices& block) { taken.insert(taken.end(), block.begin(), block.end()); },
      [] { return true; });
  return taken;
}

TEST(ForEachBlockInOrder, TakesEveryIndexOnceInOrder) {
  const struct {
    std::size_t count;
    std::size_t blockSize;
  } cases[] = {{0, 4}, {3, 4}, {4, 4}, {5, 4}, {8, 4}, {9, 4}, {1000, 7}};
  for (const auto& c : cases) {
    Indices expected(c.count);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(TakenIndices(c.count, c.blockSize), expected)
        << c.count << " in blocks of " << c.blockSize;
  }
}

// Whole blocks while two of them remain, then the rest split evenly between the two threads.
TEST(ForEachBlockInOrder, SplitsTheLastPointsBetweenTheTwoThreads) {
  using Range = std::pair<std::size_t, std::size_t>;
  std::vector<Range> ranges;
  ForEachBlockInOrder<Range>(
      13, 4,
      [](std::size_t first, std::size_t last, Range& block) {
        block = {first, last};
      },
      [&](const Range& block) { ranges.push_back(block); }, [] { return true; });
  EXPECT_EQ(ranges, (std::vector<Range>{{0, 4}, {4, 8}, {8, 11}, {11, 13}}));
}

TEST(ForEachBlockInOrder, TakesNoFurtherBlockOnceToldToStop) {
  std::vector<std::size_t> firsts;
  ForEachBlockInOrder<std::size_t>(
      100, 10, [](std::size_t first, std::size_t, std::size_t& block) { block = first; },
      [&](std::size_t block) { firsts.push_back(block); }, [&] { return firsts.empty(); });
  EXPECT_EQ(firsts, std::vector<std::size_t>{0});
}

TEST(ForEachBlockInOrder, HandsAFailureOfEitherThreadToTheCaller) {
  for (const std::size_t failing : {std::size_t{0}, std::size_t{10}}) {
    const auto make = [failing](std::size_t first, std::size_t, int&) {
      if (first == failing) throw std::runtime_error("block failed");
    };
    EXPECT_THROW(ForEachBlockInOrder<int>(
                     40, 10, make, [](int) {}, [] { return true; }),
                 std::runtime_error)
        << "block at " << failing;
  }
}

TEST(ForEachBlockInOrder, WorksInExtendedPrecisionOnBothThreads) {
  std::vector<bool> extended;
  ForEachBlockInOrder<bool>(
      4, 1,
      [](std::size_t, std::size_t, bool& block) {
        volatile long double smallest = 0x1p-63L;  // 1 + 2^-63 needs the 64-bit significand
        block = 1.0L + smallest != 1.0L;
      },
      [&](bool block) { extended.push_back(block); }, [] { return true; });
  EXPECT_EQ(extended, std::vector<bool>(4, true));
}

}  // namespace
}  // namespace ombrix::sweeps
