// Work over a sweep's points on two threads, handed on in order: the points are split into
// blocks, two blocks are made at a time (one on the calling thread, one on a second thread),
// and each is then taken on the calling thread in the order of its points.
//
//   ForEachBlockInOrder<Rows>(points, 4096,
//       [&](std::size_t first, std::size_t last, Rows& rows) { /* evaluate, write text */ },
//       [&](Rows& rows) { out.Write(rows.text); },
//       [&] { return !out.Failed(); });
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <future>

#include "arithmetic/float_model.h"

namespace ombrix::sweeps {

// Calls make(first, last, block) for the blocks [0, blockSize), [blockSize, 2 · blockSize), …
// up to `count`, the last two of them splitting what remains evenly, and take(block) for each
// of them in that order on the calling thread, as long as keepGoing() holds before a block is
// taken. `make` runs on two threads at once, each with
// a block of its own: it must change nothing else. The two blocks are reused, so that what
// they hold keeps its capacity from one block to the next.
template <typename Block, typename Make, typename Take, typename KeepGoing>
void ForEachBlockInOrder(std::size_t count, std::size_t blockSize, Make make, Take take,
                         KeepGoing keepGoing) {
  std::array<Block, 2> blocks;
  for (std::size_t first = 0, last = 0; first < count && keepGoing(); first = last) {
    last = std::min(first + 2 * blockSize, count);
    const std::size_t middle = first + (last - first + 1) / 2;
    std::future<void> second;  // waited for before the blocks go, should `make` throw
    if (middle < last) {
      second = std::async(std::launch::async, [&] {
        ConfigureFloatingPointUnit();  // a new thread's unit is set as the program sets it
        make(middle, last, blocks[1]);
      });
    }
    make(first, middle, blocks[0]);
    take(blocks[0]);
    if (!second.valid()) continue;
    second.get();
    if (keepGoing()) take(blocks[1]);
  }
}

}  // namespace ombrix::sweeps
