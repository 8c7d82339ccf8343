/*
 * Checks how FitIconSize picks an icon size for a window width and reports the resulting panel.
 * Each case builds a fresh list of ten icons and a LayoutInput, makes one call and compares the
 * fields of the result. The panel is centred, so PanelLeft is half of window minus panel width and
 * goes negative when the panel is wider.
 */
#include "core/dock/relayout.h"

#include <string_view>

#include <gtest/gtest.h>

namespace qv {
namespace {

// Ten icons with borders 12 + 14 and 2 px per slot: 46 + 10 * S wide.
TEST(RelayoutTest, FitIconSize) {
  struct Case {
    std::string_view name;
    int32_t iconSize, configured;
    bool autoResize;
    int32_t window, current;
    ResizeResult expected;
  };
  // Columns: current size, configured size, auto-resize, window width, current panel width, then
  // size, width, left, changed and resized. Shrinking from 50 in a 500 px window stops at 45, as
  // 46 + 450 = 496 fits. Growing from 35 there stops at 42, although 45 would fit at rest, because
  // room is kept for zoom up to 60. Resized can be true with the size unchanged, as in "no room to
  // grow".
  const Case cases[] = {
      {"same width changes nothing", 40, 50, true, 1000, 446, {40, 446, 277, false, false}},
      {"auto-resize off", 50, 50, false, 500, 0, {50, 546, -23, true, false}},
      {"shrinks until it fits", 50, 50, true, 500, 0, {45, 496, 2, true, true}},
      {"exact fit is a fit", 50, 50, true, 496, 0, {45, 496, 0, true, true}},
      {"stops at the smallest size", 50, 50, true, 300, 0, {32, 366, -33, true, true}},
      {"never shrinks below it", 30, 30, true, 300, 0, {30, 346, -23, true, true}},
      {"grows while full zoom fits", 35, 50, true, 500, 0, {42, 466, 17, true, true}},
      {"grows until zoom just fills", 35, 50, true, 502, 0, {42, 466, 18, true, true}},
      {"grows back to the configured size", 35, 50, true, 1000, 0, {50, 546, 227, true, true}},
      {"no room to grow", 45, 50, true, 500, 0, {45, 496, 2, true, true}},
      {"already configured", 50, 50, true, 1000, 0, {50, 546, 227, true, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TDockList list;
    for (int i = 0; i < 10; ++i)
      list.AppendItem(ItemKind::Normal);
    LayoutInput input;
    input.IconSize = c.iconSize;
    input.LargeIconSize = 60;
    input.Magnification = true;
    input.BorderIcon = 2;
    input.LeftBorderWidth = 12;
    input.RightBorderWidth = 14;
    input.WindowWidth = c.window;
    // A current width equal to the computed one ends the work early: 40 px icons give 446, so the
    // first case does not grow towards 50 despite the room. Passing 0 rules that out.
    const ResizeResult r = FitIconSize(list, input, c.configured, c.autoResize, c.current);
    EXPECT_EQ(r.IconSize, c.expected.IconSize);
    EXPECT_EQ(r.PanelWidth, c.expected.PanelWidth);
    EXPECT_EQ(r.PanelLeft, c.expected.PanelLeft);
    EXPECT_EQ(r.PanelChanged, c.expected.PanelChanged);
    EXPECT_EQ(r.Resized, c.expected.Resized);
  }
}

// A large size below the rest size magnifies nothing, so growing back
// leaves no room for zoom: it stops as soon as the resting dock fills the
// window (46 + 10 x 46 = 506 for a 502 wide window).
TEST(RelayoutTest, ALargeSizeBelowTheRestSizeLeavesNoRoomForZoom) {
  TDockList list;
  for (int i = 0; i < 10; ++i)
    list.AppendItem(ItemKind::Normal);
  LayoutInput input;
  input.IconSize = 35;
  input.LargeIconSize = 30;
  input.Magnification = true;
  input.BorderIcon = 2;
  input.LeftBorderWidth = 12;
  input.RightBorderWidth = 14;
  input.WindowWidth = 502;
  const ResizeResult r = FitIconSize(list, input, 50, true, 0);
  // Size 45 gives 496, still under 502, so growth takes one more step and ends 4 px wider than the
  // window.
  EXPECT_EQ(r.IconSize, 46);
  EXPECT_EQ(r.PanelWidth, 506);
}

}  // namespace
}  // namespace qv
