/*
 * Checks the geometry of the menu in pixels: where headers and items lie, which of them a point
 * hits, and how borders and the scroll bar narrow the rows. Further tests cover the scroll thumb
 * and the split of a panel into two bands. The layout tests work on the model alone, opening
 * groups through SetExpanded and reading rectangles back. Rectangles exclude their right and
 * bottom edges.
 */
#include <gtest/gtest.h>

#include "core/navmenu/panel_bands.h"
#include "core/navmenu/scroll_bar.h"
#include "support/navmenu_fixture.h"

namespace qv::navmenu {
namespace {

using test::TMenuFixture;

// A header is 16 high and the gap between groups 10, so the second header starts at 26.
TEST(NavMenuLayout, CollapsedGroupsAreHeadersAndGapsOnly) {
  TMenuFixture f;
  EXPECT_EQ(f.model.ContentHeight(), 16 + 10 + 16);
  EXPECT_EQ(f.model.GroupRect(*f.second), (Rect{1, 26, 139, 42}));
  EXPECT_EQ(f.model.GroupAt(50, 5), f.first);
  EXPECT_EQ(f.model.GroupAt(50, 30), f.second);
  EXPECT_EQ(f.model.GroupAt(50, 20), nullptr);  // the gap
  // Items of a collapsed group are never hit, even where they would lie.
  EXPECT_EQ(f.model.ItemAt(50, 20), nullptr);
  EXPECT_EQ(f.model.ItemAt(50, 45), nullptr);
}

// Three items of 20 below the first header end at 76, and the gap puts the second header at
// 86..102. Its four items then bring the content to 102 + 80 = 182.
TEST(NavMenuLayout, ExpandedGroupsStackTheirItems) {
  TMenuFixture f;
  f.model.SetExpanded(*f.first, true);
  f.model.SetExpanded(*f.second, true);
  EXPECT_EQ(f.model.ItemRect(*f.Item("icons")), (Rect{1, 16, 139, 36}));
  EXPECT_EQ(f.model.ItemRect(*f.Item("stack")), (Rect{1, 56, 139, 76}));
  EXPECT_EQ(f.model.GroupRect(*f.second), (Rect{1, 86, 139, 102}));
  EXPECT_EQ(f.model.ItemRect(*f.Item("sounds")), (Rect{1, 122, 139, 142}));
  EXPECT_EQ(f.model.ContentHeight(), 182);
  EXPECT_EQ(f.model.ItemAt(50, 125), f.Item("sounds"));
  EXPECT_EQ(f.model.ItemAt(50, 80), nullptr);
  // A collapsed last group ends the content at its header.
  f.model.SetExpanded(*f.second, false);
  EXPECT_EQ(f.model.ContentHeight(), 102);
}

TEST(NavMenuLayout, NoGroupsNoContent) {
  test::TRecordingEvents events;
  TPanelMenuModel model(events);
  EXPECT_EQ(model.ContentHeight(), 0);
  EXPECT_EQ(model.GroupAt(10, 5), nullptr);
}

TEST(NavMenuLayout, BordersTakeOnePixelEachSide) {
  struct Case {
    bool borders;
    int x;
    bool hit;
  };
  // The menu is 140 wide, so with borders the columns 1 to 138 hit and 139 belongs to the border.
  const Case cases[] = {{true, 0, false},   {true, 1, true},  {true, 138, true},
                        {true, 139, false}, {false, 0, true}, {false, 139, true}};
  for (const Case& c : cases) {
    TMenuFixture f;
    f.model.ShowBorders = c.borders;
    EXPECT_EQ(f.model.GroupAt(c.x, 5) != nullptr, c.hit) << c.borders << " x=" << c.x;
  }
}

TEST(NavMenuLayout, ScrollBarNarrowsRowsOnlyWhileScrolling) {
  TMenuFixture f;
  f.model.ScrollBarWidth = 12;
  f.model.SetExpanded(*f.first, true);
  f.model.SetExpanded(*f.second, true);
  EXPECT_FALSE(f.model.NeedsScroll());
  EXPECT_EQ(f.model.ItemRect(*f.Item("icons")).Right, 139);
  EXPECT_EQ(f.model.ScrollBarRect(), Rect{});

  // The content of 182 no longer fits into 100, so the 12 pixel bar takes its place inside the
  // border and the rows end at 139 - 12 = 127.
  f.model.SetSize(140, 100);
  EXPECT_TRUE(f.model.NeedsScroll());
  EXPECT_EQ(f.model.ItemRect(*f.Item("icons")).Right, 127);
  EXPECT_EQ(f.model.ScrollBarRect(), (Rect{127, 0, 139, 100}));
  EXPECT_EQ(f.model.ItemAt(130, 20), nullptr);
  EXPECT_EQ(f.model.ItemAt(126, 20), f.Item("icons"));
}

TEST(NavMenuScrollBar, ThumbFormulas) {
  // H 100, content 182: s = 80 / 182.
  const TScrollGeometry plain{0, 0, 100, 182};
  EXPECT_EQ(plain.ThumbLength(), 74);
  EXPECT_EQ(plain.ThumbPosition(0), -5);
  EXPECT_EQ(plain.ThumbPosition(40), 13);
  EXPECT_EQ(plain.ThumbPosition(82), 31);
  // Rounding makes the way back inexact: offset 40 gives 40 * 80 / 182 - 5 = 12.6, so 13, and 13
  // gives 18 * 182 / 80 = 40.95, so 41.
  EXPECT_EQ(plain.OffsetForThumb(13), 41);
  EXPECT_EQ(plain.OffsetForThumb(31), 82);
  // A thumb dragged past either end is held to the scroll range, 0 to 182 - 100 = 82.
  EXPECT_EQ(plain.OffsetForThumb(-40), 0);
  EXPECT_EQ(plain.OffsetForThumb(100), 82);

  // Arrows 15 high: s = 50 / 182.
  const TScrollGeometry arrows{15, 15, 100, 182};
  EXPECT_EQ(arrows.ThumbLength(), 57);
  EXPECT_EQ(arrows.ThumbPosition(0), 10);
  EXPECT_EQ(arrows.ThumbPosition(1000), 33);  // kept above the down arrow
}

// The flat band takes the odd pixel, so the two heights add up to the whole: 481 gives 240 and
// 241, and a height of 1 leaves the gradient empty.
TEST(GradientPanelBands, SplitAtHalfHeightRoundedDown) {
  struct Case {
    int height;
    TPanelBands bands;
  };
  const Case cases[] = {
      {481, {0, 240, 240, 241}}, {480, {0, 240, 240, 240}}, {1, {0, 0, 0, 1}}, {0, {0, 0, 0, 0}}};
  for (const Case& c : cases) {
    const TPanelBands b = SplitPanelBands(c.height);
    EXPECT_EQ(b.GradientTop, c.bands.GradientTop) << c.height;
    EXPECT_EQ(b.GradientHeight, c.bands.GradientHeight) << c.height;
    EXPECT_EQ(b.FlatTop, c.bands.FlatTop) << c.height;
    EXPECT_EQ(b.FlatHeight, c.bands.FlatHeight) << c.height;
  }
}

}  // namespace
}  // namespace qv::navmenu
