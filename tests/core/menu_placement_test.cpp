/*
 * Checks the geometry and colours of the popup menu, for the most part by calling the layout
 * functions with plain numbers. PlaceMenu chooses a position and an opening direction, and that
 * direction then determines where the rows start and where the panel's triangle sits. The last
 * test runs a real TXPopupMenu on the fake platform to show that root and sub-list combine these
 * rules.
 */
#include <gtest/gtest.h>

#include "core/menu/menu_layout.h"
#include "core/menu/menu_look.h"
#include "core/menu/popup_menu.h"
#include "support/fake_menu_platform.h"

namespace qv {
namespace {

using D = MenuDirection;
using test::FakeMenuPlatform;

TEST(MenuPlacementTest, OpensAwayFromEveryScreenEdge) {
  const Size screen{1024, 768};
  const Size list{73, 52};
  struct Case {
    int32_t x, y;
    // Empty for a root. A sub-list gives its parent's width, so that when it flips to the left it
    // clears the parent as well.
    std::optional<int32_t> parentWidth;
    MenuPlacement expected;
  };
  // Opening right and down shifts the list by -17 and +1. The flip is decided from the requested
  // point, before that shift: 951 + 73 = 1024 reaches the edge and flips, 950 + 73 = 1023 does
  // not. The two axes are decided separately.
  const Case cases[] = {
      {100, 100, std::nullopt, {83, 101, D::RightDown}},
      {1000, 100, std::nullopt, {955, 101, D::LeftDown}},  // x - w + 28
      {100, 740, std::nullopt, {83, 694, D::RightUp}},     // y - h + 6
      {1000, 740, std::nullopt, {955, 694, D::LeftUp}},    // bottom-right corner
      {951, 716, std::nullopt, {906, 717, D::LeftDown}},   // touching both edges
      {950, 715, std::nullopt, {933, 716, D::RightDown}},  // one pixel short of them
      {1000, 100, 120, {1000 - 73 - 120 + 18, 101, D::LeftDown}},
      {100, 740, 120, {83, 740 - 52 + 6 + 37, D::RightUp}},  // a sub-list drops 37 more
      {1000, 740, 120, {825, 731, D::LeftUp}},
      {-300, -300, std::nullopt, {-317, -299, D::RightDown}},  // off the top-left: no clamping
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PlaceMenu(c.x, c.y, list, screen, c.parentWidth), c.expected)
        << c.x << "," << c.y << (c.parentWidth ? " sub" : " root");
  }
}

TEST(MenuPlacementTest, ItemsStartBelowTheTriangleOnlyOnARootOpeningDown) {
  // The second entry is hidden: its width of 500 must not widen the menu and it gets an empty
  // rectangle. The third is a separator, 3 high instead of 18. The widest visible entry, 30, plus
  // 49 gives the width of 79.
  const MenuEntryShape entries[] = {
      {true, false, 30}, {false, false, 500}, {true, true, 6}, {true, false, 12}};
  EXPECT_EQ(MeasureMenu(entries, MenuLevel::Root), (Size{30 + 49, 24 + 10 + 18 + 3 + 18}));
  EXPECT_EQ(MeasureMenu(entries, MenuLevel::Sub), (Size{30 + 49, 24 + 18 + 3 + 18}));

  struct Case {
    MenuLevel level;
    MenuDirection direction;
    int32_t firstTop;
  };
  for (Case c : {Case{MenuLevel::Root, D::RightDown, 17}, Case{MenuLevel::Root, D::LeftDown, 17},
                 Case{MenuLevel::Root, D::RightUp, 7}, Case{MenuLevel::Root, D::LeftUp, 7},
                 Case{MenuLevel::Sub, D::RightDown, 7}, Case{MenuLevel::Sub, D::LeftUp, 7}}) {
    const auto rects = MenuItemRects(entries, 79, c.level, c.direction);
    const int32_t t = c.firstTop;
    EXPECT_EQ(rects[0], (Rect{4, t, 65, t + 18}));
    EXPECT_EQ(rects[1], Rect{});
    EXPECT_EQ(rects[2], (Rect{4, t + 18, 65, t + 21}));
    EXPECT_EQ(rects[3], (Rect{4, t + 21, 65, t + 39}));
    // The result is an index into all entries, hidden ones included. A box contains its left edge,
    // x = 4, but not its right edge, x = 65.
    EXPECT_EQ(MenuHitTest(entries, rects, 4, t + 19), 2);  // separators can be hit
    EXPECT_EQ(MenuHitTest(entries, rects, 65, t + 1), std::nullopt);
  }
}

TEST(MenuPlacementTest, TheTriangleSitsOnTheCornerTheRootOpensFrom) {
  const Size surface{108, 88};  // w = 100, h = 80
  struct Case {
    MenuDirection direction;
    std::array<MenuPoint, 3> triangle;
    int32_t top, bottom;  // arc squares' top and bottom-row y
  };
  // Opening left mirrors x to 97 - x, so the tip moves from 17 to 80. These tips match the shifts
  // in PlaceMenu, 17 to the right and 108 - 28 = 80 to the left, so the triangle points at the
  // requested x.
  const Case cases[] = {
      {D::RightDown, {{{7, 13}, {27, 13}, {17, 3}}}, 13, 67},
      {D::RightUp, {{{7, 64}, {27, 64}, {17, 75}}}, 3, 57},
      {D::LeftDown, {{{90, 13}, {70, 13}, {80, 3}}}, 13, 67},
      {D::LeftUp, {{{90, 64}, {70, 64}, {80, 75}}}, 3, 57},
  };
  for (const Case& c : cases) {
    const MenuPanelShape root = PanelShapeFor(surface, MenuLevel::Root, c.direction);
    EXPECT_TRUE(root.HasTriangle);
    EXPECT_EQ(root.Triangle, c.triangle);
    // The panel gives up 10 pixels on the triangle's side: the top moves from 3 to 13 when opening
    // down, the bottom from 67 to 57 when opening up. A sub-list keeps the full height.
    EXPECT_EQ(root.ArcCorners[0], (MenuPoint{3, c.top}));
    EXPECT_EQ(root.ArcCorners[2], (MenuPoint{87, c.bottom}));
    const MenuPanelShape sub = PanelShapeFor(surface, MenuLevel::Sub, c.direction);
    EXPECT_FALSE(sub.HasTriangle);
    EXPECT_EQ(sub.ArcCorners[0], (MenuPoint{3, 3}));
    EXPECT_EQ(sub.ArcCorners[2], (MenuPoint{87, 67}));
  }
}

TEST(MenuPlacementTest, FadedColoursScaleTheirAlphaByStepThirds) {
  // Just the top byte, the alpha, is scaled; the colour bytes stay as they are. 0xE6 is 230, so
  // step 1 gives 76.67, rounded to 77 or 0x4D, and step 2 gives 153.33, rounded down to 0x99.
  EXPECT_EQ(MenuPanelColour(0), 0x00E6E6E6u);
  EXPECT_EQ(MenuPanelColour(1), 0x4DE6E6E6u);  // 76.67
  EXPECT_EQ(MenuPanelColour(2), 0x99E6E6E6u);  // 153.33
  EXPECT_EQ(MenuPanelColour(3), 0xE6E6E6E6u);
  EXPECT_EQ(MenuHighlightTop(1), 0x5560A0FFu);
  EXPECT_EQ(MenuHighlightBottom(), 0xFF2060FFu);
  EXPECT_EQ(MenuCaptionColour(2, true), 0xAAF0F0F0u);
  EXPECT_EQ(MenuMarkColour(3, false), 0xFF505050u);
  EXPECT_EQ(FadeAlpha(3, 1), 1);  // 1 exactly
  EXPECT_EQ(FadeAlpha(1, 2), 1);  // 0.67 rounds up
}

// A sub-list opened from a root near the bottom-right corner opens up and to
// the left of its parent.
TEST(MenuPlacementTest, ASubMenuNearTheBottomRightOpensUpAndLeft) {
  FakeMenuPlatform platform;
  TXPopupMenu menu(platform);
  TXMenuItem& more = menu.Items().Add();
  more.SetCaption("More");
  for (int i = 0; i < 5; ++i) {
    more.SubItems().Add().SetCaption("Something longer");
  }
  menu.Popup(1000, 740);

  const auto& rootWindow = platform.WindowOf(menu.Items());
  const Rect root = rootWindow.ShownAt;
  EXPECT_EQ(root, (Rect{1000 - 73 + 28, 740 - 52 + 6, 1000 + 28, 740 + 6}));
  EXPECT_EQ(rootWindow.Look.Direction, D::LeftUp);
  const MenuPanelShape shape = PanelShapeFor(rootWindow.Look.Extent, MenuLevel::Root, D::LeftUp);
  // Point 0 belongs to the triangle's base and point 2 is its tip, so together these place it at
  // the bottom right.
  EXPECT_GT(shape.Triangle[0].X, shape.Inner.Width / 2);
  EXPECT_GT(shape.Triangle[2].Y, shape.Inner.Height / 2);

  const Rect item = rootWindow.Look.Rows[0].Box;
  auto& window = platform.WindowOf(menu.Items());
  window.Events.Hover(item.Left + 1, item.Top + 1);
  platform.Advance(300);
  ASSERT_TRUE(more.SubItems().Shown());
  const auto& subWindow = platform.WindowOf(more.SubItems());
  // Asked for at (root right, item top on screen - 8); 145 x 114.
  const int32_t x = root.Right;
  // The root spans 955 to 1028 across and starts at 694, and its first row is at 7 because it
  // opens upwards. The sub-list is thus asked for at (1028, 693) and lands at 1028 - 145 - 73 + 18
  // = 828 and 693 - 114 + 6 + 37 = 622. Its height is 24 + 5 * 18, with no allowance for a
  // triangle.
  const int32_t y = root.Top + item.Top - 8;
  const int32_t left = x - 145 - 73 + 18;
  const int32_t top = y - 114 + 6 + 37;
  EXPECT_EQ(subWindow.ShownAt, (Rect{left, top, left + 145, top + 114}));
  EXPECT_EQ(subWindow.Look.Direction, D::LeftUp);
}

}  // namespace
}  // namespace qv
