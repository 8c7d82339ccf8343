#include "core/minimize/frame_routines.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace qv {
namespace {

// A small picture whose every pixel names its own column and row, so a
// frame shows where each of its pixels came from.
uint32_t Source(int32_t column, int32_t row) {
  return 0xFF000000u | (static_cast<uint32_t>(row) << 8) | static_cast<uint32_t>(column);
}

struct Surface {
  int32_t Width = 0;
  int32_t Height = 0;
  std::vector<uint32_t> Pixels;

  Surface(int32_t width, int32_t height)
      : Width(width), Height(height), Pixels(static_cast<size_t>(width) * height) {}
  PixelView View() { return {Pixels.data(), Width, Height, Width}; }
  uint32_t At(int32_t x, int32_t y) const { return Pixels[static_cast<size_t>(y) * Width + x]; }
};

Surface MakeCapture(int32_t width, int32_t height) {
  Surface capture(width, height);
  for (int32_t y = 0; y < height; ++y)
    for (int32_t x = 0; x < width; ++x)
      capture.Pixels[static_cast<size_t>(y) * width + x] = Source(x, y);
  return capture;
}

// An 8 by 6 window at (1, 2) going into a 4 by 4 slot at (20, 30) on a
// 32 by 40 screen.
constexpr MinimizePath kPath{{1, 2, 9, 8}, {20, 30, 24, 34}};
constexpr int32_t kScreenWidth = 32;
constexpr int32_t kScreenHeight = 40;

// One destination row of an expected frame: from `Left` on, the source
// columns `Columns` of source row `SourceRow`.
struct ExpectedRow {
  int32_t Y;
  int32_t Left;
  int32_t SourceRow;
  std::vector<int32_t> Columns;
};

// Compares the whole frame: the expected rows exactly, every other pixel
// clear.
void ExpectFrame(const Surface& frame, const std::vector<ExpectedRow>& rows) {
  Surface expected(frame.Width, frame.Height);
  for (const ExpectedRow& row : rows)
    for (size_t k = 0; k < row.Columns.size(); ++k)
      expected.Pixels[static_cast<size_t>(row.Y) * frame.Width + row.Left + k] =
          Source(row.Columns[k], row.SourceRow);
  for (int32_t y = 0; y < frame.Height; ++y)
    for (int32_t x = 0; x < frame.Width; ++x)
      ASSERT_EQ(frame.At(x, y), expected.At(x, y)) << "at " << x << ", " << y;
}

std::vector<ExpectedRow> Block(int32_t left, int32_t top, const std::vector<int32_t>& sourceRows,
                               const std::vector<int32_t>& columns) {
  std::vector<ExpectedRow> rows;
  for (size_t i = 0; i < sourceRows.size(); ++i)
    rows.push_back({top + static_cast<int32_t>(i), left, sourceRows[i], columns});
  return rows;
}

const std::vector<int32_t> kIdentity{0, 1, 2, 3, 4, 5, 6, 7};
// Nine columns from eight: the Genie rows are one pixel wider than the
// window (right edge included), so the first column doubles.
const std::vector<int32_t> kNine{0, 0, 1, 2, 3, 4, 5, 6, 7};
// Four of eight in 16.16 steps of 7/3: the last lands on 6, not 7.
const std::vector<int32_t> kSlotColumns{0, 2, 4, 6};
const std::vector<int32_t> kSlotRows{0, 1, 3, 4};

struct FrameCase {
  std::string Name;
  int32_t Step;  // of 20
  std::vector<ExpectedRow> Rows;
};

class DefaultFrameTest : public ::testing::TestWithParam<FrameCase> {};

TEST_P(DefaultFrameTest, StretchesTheCaptureIntoTheInterpolatedRectangle) {
  const Surface capture = MakeCapture(8, 6);
  Surface frame(kScreenWidth, kScreenHeight);
  ConstPixelView source{capture.Pixels.data(), 8, 6, 8};
  DrawMinimizeFrame(source, frame.View(), kPath, 0, GetParam().Step, 20);
  ExpectFrame(frame, GetParam().Rows);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, DefaultFrameTest,
    ::testing::Values(
        FrameCase{"StartIsTheWindowItself", 0, Block(1, 2, {0, 1, 2, 3, 4, 5}, kIdentity)},
        // t = 0.3: left 6.7, top 10.4, width 6.8, height 5.4, each cut.
        FrameCase{"AtPointThree", 6, Block(6, 10, {0, 1, 2, 3, 4}, {0, 1, 2, 4, 5, 6})},
        // Halfway: (10, 16) and 6 by 5, between 8 by 6 and 4 by 4.
        FrameCase{"HalfwayIsTheMeanRectangle", 10,
                  Block(10, 16, {0, 1, 2, 3, 4}, {0, 1, 2, 4, 5, 6})},
        FrameCase{"EndFillsTheSlot", 20, Block(20, 30, {0, 1, 3, 4}, {0, 2, 4, 6})}),
    [](const auto& info) { return info.param.Name; });

class GenieFrameTest : public ::testing::TestWithParam<FrameCase> {};

TEST_P(GenieFrameTest, PoursTheCaptureRowByRow) {
  const Surface capture = MakeCapture(8, 6);
  Surface frame(kScreenWidth, kScreenHeight);
  ConstPixelView source{capture.Pixels.data(), 8, 6, 8};
  GenieFrame(source, frame.View(), kPath, StepProgress(GetParam().Step, 20));
  ExpectFrame(frame, GetParam().Rows);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, GenieFrameTest,
    ::testing::Values(FrameCase{"StartKeepsTheWindowsPlace", 0,
                                Block(1, 2, {0, 1, 2, 3, 4, 5}, kNine)},
                      // u = 0.5: the top row at 2 + 11; lower rows pulled towards the slot.
                      FrameCase{"PhaseOneHalfway",
                                3,
                                {{13, 1, 0, kNine},
                                 {14, 1, 1, kNine},
                                 {15, 3, 2, kIdentity},
                                 {16, 5, 3, kIdentity},
                                 {17, 8, 4, {0, 1, 2, 3, 4, 5, 6}},
                                 {18, 9, 5, {0, 1, 2, 3, 4, 5, 6}}}},
                      // 0.3 in single precision is a hair above 0.3: phase two has begun,
                      // one row has drained and none has reached the slot yet.
                      FrameCase{"AtPointThreeTheCurveSitsOnTheSlot",
                                6,
                                {{25, 1, 0, kNine},
                                 {26, 2, 1, kNine},
                                 {27, 5, 2, kIdentity},
                                 {28, 10, 3, {0, 1, 2, 3, 4, 5, 6}},
                                 {29, 15, 4, {0, 1, 2, 4, 5, 6}}}},
                      FrameCase{"EndFillsTheSlot", 20, Block(20, 30, kSlotRows, kSlotColumns)}),
    [](const auto& info) { return info.param.Name; });

TEST(GenieFrameTest, DrawMinimizeFrameUsesTheCaptureAsIsAtStepZero) {
  const Surface capture = MakeCapture(8, 6);
  Surface frame(kScreenWidth, kScreenHeight);
  frame.Pixels.assign(frame.Pixels.size(), 0x12345678u);  // cleared first
  ConstPixelView source{capture.Pixels.data(), 8, 6, 8};
  DrawMinimizeFrame(source, frame.View(), kPath, 1, 0, 20);
  ExpectFrame(frame, Block(1, 2, {0, 1, 2, 3, 4, 5}, kIdentity));
}

TEST(GenieFrameTest, UnknownEffectDrawsNothing) {
  const Surface capture = MakeCapture(8, 6);
  Surface frame(kScreenWidth, kScreenHeight);
  frame.Pixels.assign(frame.Pixels.size(), 0x12345678u);
  ConstPixelView source{capture.Pixels.data(), 8, 6, 8};
  DrawMinimizeFrame(source, frame.View(), kPath, 2, 10, 20);
  ExpectFrame(frame, {});
}

// Rows and columns off the screen are skipped, whatever the rectangles:
// the window hangs off the top left, the slot off the bottom right.
TEST(GenieFrameTest, SkipsEverythingOffTheFrame) {
  const Surface capture = MakeCapture(8, 6);
  ConstPixelView source{capture.Pixels.data(), 8, 6, 8};
  const MinimizePath offScreen{{-5, -4, 3, 2}, {28, 38, 36, 46}};
  for (int32_t step = 0; step <= 20; ++step) {
    Surface frame(kScreenWidth, kScreenHeight);
    DrawMinimizeFrame(source, frame.View(), offScreen, 1, step, 20);
    DrawMinimizeFrame(source, frame.View(), offScreen, 0, step, 20);
  }
  Surface frame(kScreenWidth, kScreenHeight);
  GenieFrame(source, frame.View(), offScreen, 1.0f);
  // Only the slot's top left 4 by 2 corner is on the screen; 6 rows poured
  // into 8 repeat the first.
  EXPECT_EQ(frame.At(28, 38), Source(0, 0));
  EXPECT_EQ(frame.At(31, 39), Source(3, 0));
}

// A slot with no height would divide by zero while pouring; only the rows
// above it are drawn.
TEST(GenieFrameTest, ASlotWithoutHeightDrawsOnlyTheCurve) {
  const Surface capture = MakeCapture(8, 6);
  ConstPixelView source{capture.Pixels.data(), 8, 6, 8};
  const MinimizePath flat{{1, 2, 9, 8}, {20, 30, 24, 30}};
  Surface frame(kScreenWidth, kScreenHeight);
  GenieFrame(source, frame.View(), flat, 0.65f);
  for (int32_t x = 0; x < kScreenWidth; ++x)
    EXPECT_EQ(frame.At(x, 30), 0u);
  EXPECT_NE(frame.At(22, 29), 0u);
}

struct ScaleRowCase {
  std::string Name;
  int32_t SourceWidth;
  int64_t Start;
  int64_t Count;
  std::vector<int32_t> Expected;  // source column per destination column, -1 untouched
};

class ScaleRowTest : public ::testing::TestWithParam<ScaleRowCase> {};

TEST_P(ScaleRowTest, CopiesNearestColumnsInFixedPoint) {
  const ScaleRowCase& c = GetParam();
  std::vector<uint32_t> source(static_cast<size_t>(c.SourceWidth));
  for (int32_t x = 0; x < c.SourceWidth; ++x)
    source[static_cast<size_t>(x)] = Source(x, 0);
  std::vector<uint32_t> destination(c.Expected.size(), 0u);
  ScaleRow(source.data(), destination.data(), c.SourceWidth,
           static_cast<int32_t>(destination.size()), c.Start, c.Count);
  for (size_t x = 0; x < destination.size(); ++x)
    EXPECT_EQ(destination[x], c.Expected[x] < 0 ? 0u : Source(c.Expected[x], 0)) << "column " << x;
}

INSTANTIATE_TEST_SUITE_P(
    Table, ScaleRowTest,
    ::testing::Values(ScaleRowCase{"SameWidth", 4, 0, 4, {0, 1, 2, 3}},
                      ScaleRowCase{"Stretched", 3, 1, 6, {-1, 0, 0, 0, 1, 1, 1}},
                      ScaleRowCase{"HalvedLosesTheLastColumn", 8, 0, 4, {0, 2, 4, 6}},
                      ScaleRowCase{"OneColumnIsNothing", 4, 1, 1, {-1, -1, -1}},
                      ScaleRowCase{"NoColumnsIsNothing", 4, 1, 0, {-1, -1, -1}},
                      ScaleRowCase{"NegativeCountIsNothing", 4, 1, -5, {-1, -1, -1}},
                      ScaleRowCase{"StartLeftOfTheRow", 5, -2, 5, {2, 3, 4, -1}},
                      ScaleRowCase{"EndRightOfTheRow", 5, 2, 5, {-1, -1, 0, 1}},
                      ScaleRowCase{"FarOffBothSides", 3, -1000000, 3000000, {0, 0, 0}},
                      ScaleRowCase{"FarOffTheRight", 3, 5000000000, 4, {-1, -1}}),
    [](const auto& info) { return info.param.Name; });

}  // namespace
}  // namespace qv
