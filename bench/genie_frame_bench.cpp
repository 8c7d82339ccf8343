// What one frame of the Genie effect costs to draw, the push to the window
// left out: an 800 by 600 capture poured into a 70 pixel slot on a 1920 by
// 1080 frame surface, the surface cleared and the frame drawn at every step
// of a 20-step minimize. Prints the median and the 99th percentile per
// frame and the frame rate the drawing alone would allow; checks nothing.
//
//   tools/wine-exec build/win64/bench/genie_frame_bench.exe
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "bench/bench_clock.h"
#include "core/minimize/frame_routines.h"

namespace {

using namespace qv;

constexpr int32_t kScreenWidth = 1920;
constexpr int32_t kScreenHeight = 1080;
constexpr int32_t kSteps = 20;
constexpr int kRuns = 50;

double Percentile(std::vector<double> values, double fraction) {
  std::sort(values.begin(), values.end());
  const size_t index = static_cast<size_t>(fraction * static_cast<double>(values.size() - 1));
  return values[index];
}

}  // namespace

int main() {
  std::vector<uint32_t> capture(800 * 600);
  for (size_t i = 0; i < capture.size(); ++i)
    capture[i] = 0xFF000000u | static_cast<uint32_t>(i * 2654435761u >> 8);
  std::vector<uint32_t> frame(static_cast<size_t>(kScreenWidth) * kScreenHeight);
  const ConstPixelView source{capture.data(), 800, 600, 800};
  const PixelView surface{frame.data(), kScreenWidth, kScreenHeight, kScreenWidth};
  const MinimizePath path{{560, 200, 1360, 800}, {1500, 1000, 1570, 1070}};

  for (uint8_t effect : {uint8_t{1}, uint8_t{0}}) {
    std::vector<double> perFrame;
    for (int run = 0; run < kRuns; ++run) {
      for (int32_t step = 0; step <= kSteps; ++step) {
        const double start = bench::NowMs();
        DrawMinimizeFrame(source, surface, path, effect, step, kSteps);
        perFrame.push_back(bench::NowMs() - start);
      }
    }
    const double median = Percentile(perFrame, 0.5);
    std::printf(
        "%s, 800x600 into 1920x1080, %d frames: median %.3f ms, p99 %.3f ms per frame "
        "(clear included), %.0f frames/s from drawing alone\n",
        effect == 1 ? "Genie" : "Default", static_cast<int>(perFrame.size()), median,
        Percentile(perFrame, 0.99), 1000.0 / median);
  }
  return 0;
}
