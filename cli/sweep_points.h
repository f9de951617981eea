// Writing every point of a sweep or a scan: each point is evaluated and its row or object made
// on one of two threads, block by block, and the text goes out in the order of the points.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "cli/output_channel.h"
#include "sweeps/ordered_blocks.h"

namespace ombrix::cli {

// Evaluates the points 0 to sweep.PointCount() − 1 a block at a time, with
// sweep.Evaluate(first, points), appends each one's text with writer.AppendPoint(point, text)
// and writes it to `out`, stopping once a write has failed; then hands each point, in order
// and on the calling thread, to takePoint(point).
template <typename Point, typename Sweep, typename Writer, typename TakePoint>
void WriteSweepPoints(const Sweep& sweep, const Writer& writer, OutputChannel& out,
                      TakePoint takePoint) {
  struct Block {
    std::vector<Point> points;
    std::string text;
  };
  constexpr std::size_t kPointsPerBlock = 4096;
  sweeps::ForEachBlockInOrder<Block>(
      sweep.PointCount(), kPointsPerBlock,
      [&](std::size_t first, std::size_t last, Block& block) {
        block.points.resize(last - first);
        block.text.clear();
        sweep.Evaluate(first, std::span<Point>(block.points));
        for (const Point& point : block.points)
          writer.AppendPoint(point, block.text);
      },
      [&](const Block& block) {
        out.Write(block.text);
        for (const Point& point : block.points)
          takePoint(point);
      },
      [&] { return !out.Failed(); });
}

}  // namespace ombrix::cli
