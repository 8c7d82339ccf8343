/*
 * Pins the pixel arithmetic of the preview window: its frame and close button, the picture inside
 * it, and its place on the screen. The functions take sizes and rectangles and return new ones, so
 * the cases are tables of input and expected result. A picture passes through two of them,
 * FitPreviewPicture for the size and PreviewPictureRect for the position. Rectangles are written
 * left, top, right, bottom.
 */
#include "core/preview/preview_geometry.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(PreviewGeometry, FrameAndCloseButtonOfTheFixedWindow) {
  // The window is 280 x 180. The button takes the 20 x 20 px at its top right, and the frame below
  // starts at y 20 and ends left of x 260, clear of it.
  EXPECT_EQ(PreviewCloseButton(kPreviewSize), (Rect{260, 0, 280, 20}));
  const std::array<FrameArc, 4> arcs = PreviewFrameArcs(kPreviewSize);
  // Corners run clockwise from the top left, and the start angle grows by 90 degrees with each,
  // wrapping from 270 to 0.
  EXPECT_EQ(arcs[0], (FrameArc{{0, 20, 19, 39}, 180}));
  EXPECT_EQ(arcs[1], (FrameArc{{240, 20, 259, 39}, 270}));
  EXPECT_EQ(arcs[2], (FrameArc{{240, 160, 259, 179}, 0}));
  EXPECT_EQ(arcs[3], (FrameArc{{0, 160, 19, 179}, 90}));
}

TEST(PreviewGeometry, PicturesFitTheFrameKeepingTheirShape) {
  const struct Case {
    const char* What;
    Size Picture, Shown;
    Rect Placed;
  } cases[] = {
      {"landscape, height bound", {800, 600}, {197, 148}, {31, 26, 228, 174}},
      {"small pictures grow", {100, 100}, {148, 148}, {56, 26, 204, 174}},
      {"panorama, width bound", {2480, 100}, {248, 10}, {6, 95, 254, 105}},
      {"halves round to even", {496, 5}, {248, 2}, {6, 99, 254, 101}},
      {"and up to even", {496, 3}, {248, 2}, {6, 99, 254, 101}},
      {"no width: skipped", {0, 100}, {0, 0}, {130, 100, 130, 100}},
      {"no height: skipped", {100, 0}, {0, 0}, {130, 100, 130, 100}},
      {"nonsense size: skipped", {-5, -5}, {0, 0}, {130, 100, 130, 100}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    const Size shown = FitPreviewPicture(kPreviewSize, c.Picture);
    EXPECT_EQ(shown, c.Shown);
    // Pictures get 248 x 148 px centred on (130, 100). For 800 x 600, height 148 gives width
    // 197.33, shown as 197; the odd 51 px left over put its left edge at 6 + 25 = 31. A skipped
    // picture becomes an empty rectangle at the centre.
    EXPECT_EQ(PreviewPictureRect(kPreviewSize, shown), c.Placed);
  }
  // The frame and margins take 32 px each way, more than this window has.
  EXPECT_EQ(FitPreviewPicture({30, 30}, {10, 10}), (Size{0, 0}));  // no room inside the frame
}

TEST(PreviewGeometry, OpenedAtThePointerAndKeptOffTheScreenEdges) {
  EXPECT_EQ(CentreOnPointer(500, 400, kPreviewSize), (Rect{360, 310, 640, 490}));
  // Half of an odd size is rounded down, 281 to 140, and the right edge is left plus the full
  // width, so no pixel is lost.
  EXPECT_EQ(CentreOnPointer(0, 0, {281, 181}), (Rect{-140, -90, 141, 91}));
  const Size screen{1024, 768};
  const struct Case {
    const char* What;
    Rect Window, Kept;
    Size Screen;
  } cases[] = {
      {"inside: stays", {100, 100, 380, 280}, {100, 100, 380, 280}, screen},
      {"top left corner", {-140, -90, 140, 90}, {30, 30, 310, 210}, screen},
      {"very right", {900, 300, 1180, 480}, {714, 300, 994, 480}, screen},
      {"bottom right corner", {1000, 700, 1280, 880}, {714, 558, 994, 738}, screen},
      {"exactly at the margins", {30, 30, 994, 738}, {30, 30, 994, 738}, screen},
      {"screen too small: right and bottom win",
       {0, 0, 280, 180},
       {-10, -10, 270, 170},
       {300, 200}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    // The margin is 30 px, so right may reach 994 and bottom 738. On the 300 x 200 screen, right
    // is limited to 270, which leaves left at -10 for a 280 px window.
    EXPECT_EQ(KeepPreviewOnScreen(c.Window, c.Screen), c.Kept);
  }
}

TEST(PreviewGeometry, DraggedWindowsSnapToWorkAreaEdgesWithinFifteenPixels) {
  const Rect area{0, 0, 1024, 738};
  const struct Case {
    const char* What;
    Rect Window, Landed;
  } cases[] = {
      {"free", {100, 100, 380, 280}, {100, 100, 380, 280}},
      {"15 from the left", {15, 100, 295, 280}, {0, 100, 280, 280}},
      {"16 from the left", {16, 100, 296, 280}, {16, 100, 296, 280}},
      {"past the left", {-15, 100, 265, 280}, {0, 100, 280, 280}},
      {"near the right", {734, 100, 1014, 280}, {744, 100, 1024, 280}},
      {"a little above the top", {50, -12, 330, 168}, {50, 0, 330, 180}},
      {"near the bottom", {50, 550, 330, 730}, {50, 558, 330, 738}},
      {"on the left and near the right: stays left", {0, 100, 1014, 280}, {0, 100, 1014, 280}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    // Snapping moves the window without resizing it: a right edge at 1014 is 10 px short of 1024,
    // so both sides move by 10. When left and right both qualify, left wins.
    EXPECT_EQ(SnapToWorkArea(c.Window, area), c.Landed);
  }
  // A work area that does not start at 0 (taskbar on the left or top).
  EXPECT_EQ(SnapToWorkArea({60, 40, 340, 220}, {48, 30, 1024, 768}), (Rect{48, 30, 328, 210}));
}

}  // namespace
}  // namespace qv
