/*
 * Checks the geometry of stack windows with plain numbers: which view is chosen, how large the
 * window is, where it stands on the screen and where its parts lie at a given animation step. A
 * shape is made first and the rectangle functions read it together with a step and the step count,
 * so a moment of the animation can be tested without a window or a timer. Placing a grid also
 * yields an EdgeShift, which has to be stored in the shape before the pointer is asked for.
 */
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "core/stacks/fan_layout.h"
#include "core/stacks/grid_layout.h"
#include "core/stacks/stack_window_place.h"
#include "core/stacks/stack_window_setup.h"

namespace qv {
namespace {

// 0 asks for the automatic choice, and so does an unknown value such as 7. The limit of 10 is
// inclusive: ten entries still make a fan, eleven a grid. An explicit 1 or 2 ignores the count.
TEST(StackWindowView, AutoPicksTheGridOnlyWhenTheFanIsFull) {
  struct Case {
    uint8_t requested;
    size_t entries;
    StackView view;
  } cases[] = {
      {0, 10, StackView::Fan}, {0, 11, StackView::Grid}, {1, 50, StackView::Fan},
      {2, 1, StackView::Grid}, {7, 3, StackView::Fan},   {7, 30, StackView::Grid},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ResolveView(c.requested, c.entries, 10), c.view)
        << int{c.requested} << " with " << c.entries;
  }
}

// Ten entries give 4 columns and 3 rows, so the window is 4 * 104 + 20 = 436 wide and 3 * 104 + 94
// = 406 high.
TEST(GridLayout, ShapeRoundsHalvesToEven) {
  struct Case {
    int32_t entries, columns, rows;
  } cases[] = {{10, 4, 3}, {5, 3, 2}, {1, 2, 1}, {4, 3, 2}, {11, 4, 3}, {16, 5, 4}};
  for (const Case& c : cases) {
    const GridShape g = MakeGridShape(c.entries, 70, 14, 54);
    EXPECT_EQ(g.Columns, c.columns) << c.entries;
    EXPECT_EQ(g.Rows, c.rows) << c.entries;
    EXPECT_EQ(g.CellSize, 104);
    EXPECT_EQ(g.Window, (Size{c.columns * 104 + 20, c.rows * 104 + 54 + 40}));
  }
}

// Entry 5 of a four-column grid sits in column 1, row 1, so both its left and top are 10 + 104 =
// 114. At step 0 it is centred, (436 - 104) / 2 = 166, and reaches 50 pixels below the window.
TEST(GridLayout, CellsRiseThenSpreadIntoTheirPlaces) {
  const GridShape g = MakeGridShape(10, 70, 14, 54);  // 436 x 406
  struct Case {
    int32_t index, step;
    Rect cell;
  } cases[] = {
      {5, 11, {114, 114, 218, 218}},                                // open: column 1, row 1
      {0, 11, {10, 10, 114, 114}},   {5, 0, {166, 352, 270, 456}},  // stacked over the item
      {5, 1, {166, 330, 270, 434}},                                 // risen, not yet spread
      {5, 40, {114, 114, 218, 218}},  // a step past the end stays open
  };
  for (const Case& c : cases)
    EXPECT_EQ(GridEntryRect(g, c.index, c.step, 11), c.cell) << c.index << "@" << c.step;
}

// The open panel is 3 * 104 + 20 = 332 high, which leaves the lowest 74 pixels of the window
// outside it.
TEST(GridLayout, PanelCaptionAndPictureFollowTheStep) {
  const GridShape g = MakeGridShape(10, 70, 14, 54);
  EXPECT_EQ(GridPanelRect(g, 4, 11), Rect{});
  EXPECT_EQ(GridPanelRect(g, 11, 11), (Rect{0, 0, 436, 332}));
  EXPECT_FALSE(GridCaptionShown(8, 11));
  EXPECT_TRUE(GridCaptionShown(9, 11));
  EXPECT_EQ(GridCaptionAlpha(11, 11), 255);
  EXPECT_EQ(GridPictureSize(48, 70, 0, 11), 48);
  EXPECT_EQ(GridPictureSize(48, 70, 11, 11), 70);
  EXPECT_EQ(GridPictureRect({10, 10, 114, 114}, 70), (Rect{27, 16, 97, 86}));
}

// The pointer under the panel stands over the item's centre wherever the
// window had to go.
TEST(StackWindowPlace, GridStaysTenPixelsInsideTheScreen) {
  struct Case {
    std::string name;
    int32_t itemLeft, left, shift;
  } cases[] = {
      {"middle", 1000, 812, 0},
      {"right edge", 1200, 834, 178},
      {"left edge", 20, 10, -178},
  };
  GridShape g = MakeGridShape(10, 70, 14, 54);
  for (const Case& c : cases) {
    const Rect item{c.itemLeft, 80, c.itemLeft + 60, 128};
    const StackPlacement p =
        PlaceStackWindow(StackView::Grid, g.Window, item, 900, StackDockGap(item), 70, 1280);
    EXPECT_EQ(p.Left, c.left) << c.name;
    EXPECT_EQ(p.EdgeShift, c.shift) << c.name;
    EXPECT_EQ(p.Top, 900 + 80 + 54 - 406) << c.name;
    // The pointer is worked out from the shape, so the shift must be in place first: 218 + 178 =
    // 396 and 834 + 396 = 1230, the item's centre.
    g.EdgeShift = p.EdgeShift;
    EXPECT_EQ(p.Left + GridPointerAt(g).X[2], c.itemLeft + 30) << c.name;
  }
}

TEST(StackWindowPlace, FanStandsOverTheItemWithItsLabelsToTheLeft) {
  const FanShape shape{5, false, 10, 70, 54, 48};
  const Size window = FanWindowSize(shape);
  EXPECT_EQ(window, (Size{294, 444}));
  const Rect item{500, 80, 560, 128};
  const StackPlacement p = PlaceStackWindow(StackView::Fan, window, item, 900, 54, 70, 1280);
  EXPECT_EQ(p.Left, 346);
  EXPECT_EQ(p.Top, 900 + 80 + 54 - 444);
  EXPECT_EQ(p.EdgeShift, 0);
}

// Each height is 74 for each shown entry plus another 74. The count includes the folder entry,
// which is shown on top of the limit of 10: 15 entries with a folder show 11, so 12 * 74 = 888.
TEST(FanLayout, WindowHoldsTheShownEntriesOnly) {
  struct Case {
    int32_t entries;
    bool folder;
    int32_t height;
  } cases[] = {{5, false, 444}, {15, false, 814}, {15, true, 888}, {3, true, 296}};
  for (const Case& c : cases) {
    const FanShape shape{c.entries, c.folder, 10, 70, 54, 48};
    EXPECT_EQ(FanWindowSize(shape).Height, c.height) << c.entries << " " << c.folder;
  }
  const FanShape folder{15, true, 10, 70, 54, 48};
  EXPECT_TRUE(FanEntryVisible(folder, 10));
  EXPECT_FALSE(FanEntryVisible(folder, 11));
}

TEST(FanLayout, OpenFanCurvesAndLeans) {
  const FanShape shape{3, false, 10, 70, 54, 48};
  const Size window = FanWindowSize(shape);  // 294 x 296
  struct Case {
    int32_t index;
    Rect box;
    float angle;
  } cases[] = {
      {0, {4, 168, 228, 248}, 0.0f},  // the lowest stands upright
      {1, {8, 94, 232, 174}, 1.5f},   // 7.5 rounds to 8
      {2, {18, 20, 242, 100}, 3.0f},  // the top one
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FanEntryRect(shape, window, c.index, 8, 8), c.box) << c.index;
    EXPECT_FLOAT_EQ(FanAngle(shape, c.index, false, 8, 8), c.angle) << c.index;
  }
}

// The folder entry has index 0 but takes the top place, so index 1 becomes the upright lowest one.
TEST(FanLayout, FolderEntryStandsOnTopLeaningMost) {
  const FanShape shape{3, true, 10, 70, 54, 48};
  const Size window = FanWindowSize(shape);
  EXPECT_EQ(FanEntryRect(shape, window, 0, 8, 8).Top, 20);
  EXPECT_FLOAT_EQ(FanAngle(shape, 0, true, 8, 8), 15.0f * 2 / 11);
  EXPECT_FLOAT_EQ(FanAngle(shape, 1, false, 8, 8), 0.0f);
}

TEST(FanLayout, PicturesGrowFromTheDockAndLabelsSlideOut) {
  const FanShape shape{3, false, 10, 70, 54, 48};
  const Rect entry{4, 168, 228, 248};
  EXPECT_EQ(FanPictureRect(shape, entry, 2, false, 8, 8), (Rect{148, 168, 228, 248}));
  // 58 square at step 0, shrunk by a third towards the dock.
  EXPECT_EQ(FanPictureRect(shape, entry, 2, false, 0, 8), (Rect{178, 187, 213, 222}));
  EXPECT_FALSE(FanLabelAt(shape, {148, 168, 228, 248}, {40, 14}, 4, 8).Shown);
  // The box is the 40 x 14 text plus 16 and 6, and ends 4 pixels left of the picture.
  const FanLabel open = FanLabelAt(shape, {148, 168, 228, 248}, {40, 14}, 8, 8);
  EXPECT_TRUE(open.Shown);
  EXPECT_EQ(open.Box, (Rect{88, 193, 144, 213}));
  EXPECT_EQ(open.BackAlpha, 180);
  EXPECT_EQ(open.TextAlpha, 255);
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// Frames count down from 8 to 0, so frame 4 is halfway: 10 + 52 = 62. Rectangles that only share
// an edge, here at 114, do not meet.
TEST(GridLayout, HoverGlidesInNineFrames) {
  const Rect from{10, 10, 114, 114};
  const Rect to{114, 10, 218, 114};
  EXPECT_EQ(GridHoverGlide(from, to, 8, 104), from);
  EXPECT_EQ(GridHoverGlide(from, to, 4, 104), (Rect{62, 10, 166, 114}));
  EXPECT_EQ(GridHoverGlide(from, to, 0, 104), to);
  EXPECT_EQ(GridHoverOpacity(230, 3), 138);
  EXPECT_EQ(GridHoverOpacity(230, 5), 230);
  EXPECT_TRUE(RectsMeet(from, {113, 113, 120, 120}));
  EXPECT_FALSE(RectsMeet(from, to));
}

}  // namespace
}  // namespace qv
