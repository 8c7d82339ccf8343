/*
 * Checks the arithmetic that places the dock's icons, from the size of one item under
 * magnification up to the panel, the window and the pointer tests. Each test builds a small list
 * from a pattern, changes a common base input and compares whole pixels. Widths add up from left
 * to right, so one item's size moves all the items after it. The single-item functions and the
 * layout made in one pass must agree, and one test compares them directly.
 */
#include "core/dock/geometry.h"

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "core/dock/dock_bounds.h"
#include "core/dock/magnification.h"

namespace qv {
namespace {

// One item per character: 'i' an icon, '|' a separator.
void Fill(TDockList& list, std::string_view pattern) {
  for (char c : pattern)
    list.AppendItem(c == '|' ? ItemKind::Break : ItemKind::Normal);
}

// A negative index gives null, which the tests use for "no item". Other indices must not exceed
// the item count, because the walk does not check for the end.
const TDock* At(const TDockList& list, int index) {
  if (index < 0)
    return nullptr;
  const TDock* item = list.First();
  while (index-- > 0)
    item = item->Next;
  return item;
}

// A null item is not found and gives -1, so a missed hit test can be compared like any index.
int IndexOf(const TDockList& list, const TDock* wanted) {
  int index = 0;
  for (const TDock* item = list.First(); item != nullptr; item = item->Next, ++index) {
    if (item == wanted)
      return index;
  }
  return -1;
}

// S 48, L 68, so the window is 223 high and full zoom adds 20.
LayoutInput BaseInput() {
  LayoutInput input;
  input.IconSize = 48;
  input.LargeIconSize = 68;
  input.Magnification = true;
  input.BorderIcon = 4;
  input.PanelOffset = 10;
  // An icon's slot is 48 + 4 = 52 wide and a separator's is 10. The two side borders add 12 + 14 =
  // 26 to the panel.
  input.BreakWidth = 10;
  input.LeftBorderWidth = 12;
  input.RightBorderWidth = 14;
  input.WindowWidth = 1000;
  input.ScreenHeight = 800;
  return input;
}

LayoutInput Hovering(const TDockList& list, int hover, double fraction, int32_t zoomStep = 0) {
  LayoutInput input = BaseInput();
  // The input points into the list, so the list must outlive it.
  input.HoverItem = At(list, hover);
  input.HoverFraction = fraction;
  input.ZoomStep = zoomStep;
  return input;
}

TEST(MagnificationTest, ItemSizesAroundThePointer) {
  struct Case {
    std::string_view name;
    std::string_view pattern;
    bool magnification;
    int hover;  // -1 for none
    double fraction;
    // Steps run from 0, full zoom, to 3, none, and scale the gain by thirds. Step 1 leaves 20 *
    // 2/3 = 13.33: the hovered icon gets 61, its left neighbour 48 + 10 = 58 and its right one 51.
    int32_t zoomStep;
    int32_t large;
    std::vector<int32_t> expected;
  };
  // The hovered item gains the full 20, and its neighbours share another 20 by the pointer's
  // place. At a quarter from the left, the left one gets 48 + 15 = 63 and the right one 48 + 5 =
  // 53. An end item has a single neighbour, which takes the whole share at fraction 1. Halves go
  // to the even number: 50.5 becomes 50, but 51.5 becomes 52.
  const Case cases[] = {
      {"magnification off", "ii|ii", false, 1, 0.5, 0, 68, {48, 48, 10, 48, 48}},
      {"no hover item", "ii|ii", true, -1, 0.5, 0, 68, {48, 48, 10, 48, 48}},
      {"first item", "iiii", true, 0, 1.0, 0, 68, {68, 68, 48, 48}},
      {"last item", "iiii", true, 3, 1.0, 0, 68, {48, 48, 68, 68}},
      {"middle, left quarter", "iiiii", true, 2, 0.25, 0, 68, {48, 63, 68, 53, 48}},
      {"single item", "i", true, 0, 1.0, 0, 68, {68}},
      {"zoom step 1", "iiiii", true, 2, 0.25, 1, 68, {48, 58, 61, 51, 48}},
      {"zoom step 2", "iiiii", true, 2, 0.25, 2, 68, {48, 53, 55, 50, 48}},
      {"zoom step 3", "iiiii", true, 2, 0.25, 3, 68, {48, 48, 48, 48, 48}},
      {"hovered separator", "i|i", true, 1, 0.5, 0, 68, {58, 30, 58}},
      {"half rounds down to even", "iii", true, 1, 0.5, 0, 53, {50, 53, 50}},
      {"half rounds up to even", "iii", true, 1, 0.5, 0, 55, {52, 55, 52}},
      // A large size below the rest size (the fallback 40 under 50 px
      // icons) magnifies nothing: no icon shrinks under the pointer.
      {"large below rest, middle", "iiiii", true, 2, 0.25, 0, 40, {48, 48, 48, 48, 48}},
      {"large below rest, first", "iiii", true, 0, 1.0, 0, 40, {48, 48, 48, 48}},
      {"large below rest, separator", "i|i", true, 1, 0.5, 0, 40, {48, 10, 48}},
      {"large equal to rest", "iii", true, 1, 0.5, 0, 48, {48, 48, 48}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TDockList list;
    Fill(list, c.pattern);
    LayoutInput input = Hovering(list, c.hover, c.fraction, c.zoomStep);
    input.Magnification = c.magnification;
    // Set after the shared input is built, as that always starts with 68.
    input.LargeIconSize = c.large;
    std::vector<int32_t> sizes;
    for (const TDock* item = list.First(); item != nullptr; item = item->Next)
      sizes.push_back(ItemSize(*item, input));
    EXPECT_EQ(sizes, c.expected);
  }
}

// The hover item and its neighbours share a fixed gain, so the panel keeps
// its width and the outer items their slots as the pointer moves.
TEST(MagnificationTest, GainIsIndependentOfThePointerPosition) {
  struct Case {
    std::string_view pattern;
    int hover;
    double fraction;
    int32_t gain;
  };
  // The gain is 20 for the hovered item plus 20 for its neighbours together. A lone item has no
  // neighbour, hence 20.
  const Case cases[] = {
      {"iiiii", 2, 0.0, 40}, {"iiiii", 2, 0.25, 40}, {"iiiii", 2, 0.5, 40}, {"iiiii", 2, 0.75, 40},
      {"iiiii", 0, 1.0, 40}, {"iiiii", 4, 1.0, 40},  {"i", 0, 1.0, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pattern << " hover " << c.hover << " f " << c.fraction);
    TDockList list;
    Fill(list, c.pattern);
    const LayoutInput input = Hovering(list, c.hover, c.fraction);
    EXPECT_EQ(PanelWidthFor(list, input) - PanelWidthFor(list, BaseInput()), c.gain);
    if (c.hover == 2) {
      const LayoutInput moved = Hovering(list, 2, 0.0);
      // Item 4 is no neighbour of item 2, so its slot must be the same as with the pointer at the
      // slot's left edge.
      EXPECT_EQ(ItemRect(*At(list, 4), list, input, 0), ItemRect(*At(list, 4), list, moved, 0));
    }
  }
}

TEST(MagnificationTest, HoverFractionWithinTheSlot) {
  struct Case {
    std::string_view pattern;
    int item;
    int32_t x;
    Rect rect;
    double expected;
  };
  // 10 px into a 40 px slot gives 0.25. End items give 1.0 wherever the pointer is, so that their
  // one neighbour gets the whole share. A slot without width gives 0.0, which avoids a division by
  // zero.
  const Case cases[] = {
      {"iii", 1, 110, {100, 0, 140, 10}, 0.25}, {"iii", 1, 100, {100, 0, 140, 10}, 0.0},
      {"iii", 0, 100, {100, 0, 140, 10}, 1.0},  {"iii", 2, 100, {100, 0, 140, 10}, 1.0},
      {"i", 0, 100, {100, 0, 140, 10}, 1.0},    {"iii", 1, 100, {100, 0, 100, 10}, 0.0},
  };
  for (const Case& c : cases) {
    TDockList list;
    Fill(list, c.pattern);
    EXPECT_DOUBLE_EQ(HoverFractionAt(*At(list, c.item), c.x, c.rect), c.expected)
        << c.pattern << " item " << c.item << " x " << c.x;
  }
}

TEST(GeometryTest, ItemBoxes) {
  struct Case {
    std::string_view name;
    bool dock3d;
    int hover;
    int resizing;  // the adding or deleting item, -1 for none
    bool deleting;
    int item;
    Size expected;
  };
  // Magnification widens a separator to 10 + 20 = 30 but leaves its height at 48. An item being
  // added or deleted takes the slot width of 17 in place of its own width and keeps its height;
  // the other items are not affected.
  const Case cases[] = {
      {"icon adds the border", false, -1, -1, false, 0, {52, 48}},
      {"flat separator", false, -1, -1, false, 1, {10, 48}},
      {"3d separator", true, -1, -1, false, 1, {10, 40}},
      {"magnified icon", false, 0, -1, false, 0, {72, 68}},
      {"magnified separator", false, 0, -1, false, 1, {30, 48}},
      {"adding icon", false, -1, 0, false, 0, {17, 48}},
      {"deleting separator", true, -1, 1, true, 1, {17, 40}},
      {"another item opening", false, -1, 1, false, 0, {52, 48}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TDockList list;
    Fill(list, "i|i");
    LayoutInput input = Hovering(list, c.hover, 1.0);
    input.Dock3D = c.dock3d;
    // Set in every case, but it takes effect just for the item marked as adding or deleting on the
    // next line.
    input.SlotWidth = 17;
    (c.deleting ? input.DeletingItem : input.AddingItem) = At(list, c.resizing);
    EXPECT_EQ(ItemBox(*At(list, c.item), input), c.expected);
  }
}

// The window is 223 high: icons stand 8 (flat) or 15 (3d) above its bottom.
TEST(GeometryTest, ItemRectsAndTheOnePassLayoutAgree) {
  struct Case {
    std::string_view name;
    bool dock3d;
    int hover;
    std::vector<Rect> expected;
  };
  // The first slot starts at 100 + 12 = 112. Flat icons end at 223 - 8 = 215 and 3d ones at 223 -
  // 15 = 208, while the 3d separator is 40 high and reaches the window's bottom, 223. A magnified
  // icon grows upwards: 215 - 68 = 147.
  const Case cases[] = {
      {"flat", false, -1, {{112, 167, 164, 215}, {164, 167, 174, 215}, {174, 167, 226, 215}}},
      {"3d", true, -1, {{112, 160, 164, 208}, {164, 183, 174, 223}, {174, 160, 226, 208}}},
      {"magnified", false, 0, {{112, 147, 184, 215}, {184, 167, 214, 215}, {214, 167, 266, 215}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TDockList list;
    Fill(list, "i|i");
    LayoutInput input = Hovering(list, c.hover, 1.0);
    input.Dock3D = c.dock3d;
    const DockLayout layout = ComputeLayout(list, input, 100);
    EXPECT_EQ(layout.PanelLeft, 100);
    EXPECT_EQ(layout.PanelWidth, PanelWidthFor(list, input));
    ASSERT_EQ(layout.Items.size(), c.expected.size());
    for (int i = 0; i < static_cast<int>(c.expected.size()); ++i) {
      const TDock& item = *At(list, i);
      const ItemLayout& laid = layout.Items[i];
      EXPECT_EQ(ItemRect(item, list, input, 100), c.expected[i]) << "item " << i;
      EXPECT_EQ(laid.Slot, c.expected[i]) << "item " << i;
      EXPECT_EQ(laid.Item, &item);
      EXPECT_EQ(laid.Magnified, ItemSize(item, input));
      EXPECT_EQ(laid.Box, ItemBox(item, input));
    }
  }
}

TEST(GeometryTest, PanelIsCentredTruncatingTowardZero) {
  struct Case {
    int32_t window, panel, left;
  };
  // With 27 the half is 486.5 and becomes 486. A panel wider than the window gives -201 / 2 =
  // -100.5, which becomes -100; rounding down would give -101.
  const Case cases[] = {{1000, 26, 487}, {1000, 27, 486}, {100, 100, 0}, {100, 301, -100}};
  for (const Case& c : cases)
    EXPECT_EQ(PanelLeftFor(c.window, c.panel), c.left) << c.window << " " << c.panel;
}

TEST(GeometryTest, ComputeLayoutCentresThePanel) {
  struct Case {
    std::string_view pattern;
    int32_t width, left;
  };
  // Borders 26, icon slots 52, separators 10.
  const Case cases[] = {{"", 26, 487}, {"i|i", 140, 430}};
  // An empty list still gives a panel, made of the two borders. With "i|i" it is 26 + 52 + 10 + 52
  // = 140 wide, and (1000 - 140) / 2 = 430.
  for (const Case& c : cases) {
    TDockList list;
    Fill(list, c.pattern);
    const DockLayout layout = ComputeLayout(list, BaseInput());
    EXPECT_EQ(layout.PanelWidth, c.width) << c.pattern;
    EXPECT_EQ(layout.PanelLeft, c.left) << c.pattern;
    EXPECT_EQ(PanelWidthFor(list, BaseInput()), c.width) << c.pattern;
    // Taking the first or last of no items would be undefined behaviour.
    if (list.First() != nullptr) {
      EXPECT_EQ(layout.Items.front().Slot, ItemRect(*list.First(), list, BaseInput(), c.left));
      // The last slot must end where the right border of 14 begins: 430 + 140 - 14 = 556.
      EXPECT_EQ(layout.Items.back().Slot.Right, c.left + c.width - 14);
    }
  }
}

// Slots at panel left 100: [112, 164) and [164, 216), rows [167, 215);
// the window is rows [0, 223).
TEST(GeometryTest, HitTestsIncludeLeftAndTopEdgesOnly) {
  struct Case {
    int32_t x, y;
    int at, column;  // item index, -1 for none
  };
  // The column test ignores the slot's rows and accepts any height within the window. At 120, 166
  // the pointer is just above the first icon, so it hits no item but is in column 0. The shared
  // edge 164 belongs to the second item.
  const Case cases[] = {
      {112, 190, 0, 0},   {111, 190, -1, -1}, {163, 190, 0, 0}, {164, 190, 1, 1},
      {215, 190, 1, 1},   {216, 190, -1, -1}, {120, 167, 0, 0}, {120, 166, -1, 0},
      {120, 214, 0, 0},   {120, 215, -1, 0},  {120, 0, -1, 0},  {120, 222, -1, 0},
      {120, 223, -1, -1}, {120, -1, -1, -1},
  };
  TDockList list;
  Fill(list, "ii");
  const LayoutInput input = BaseInput();
  for (const Case& c : cases) {
    EXPECT_EQ(IndexOf(list, ItemAt(list, input, 100, c.x, c.y)), c.at) << c.x << "," << c.y;
    EXPECT_EQ(IndexOf(list, ItemColumnAt(list, input, 100, c.x, c.y)), c.column)
        << c.x << "," << c.y;
  }
}

TEST(GeometryTest, ClosedSlotIsNeverHit) {
  TDockList list;
  Fill(list, "iii");
  LayoutInput input = BaseInput();
  input.AddingItem = At(list, 1);
  input.SlotWidth = 0;
  // The closed slot covers [164, 164), which holds no pixel, so 164 already belongs to the item
  // after it.
  EXPECT_EQ(IndexOf(list, ItemColumnAt(list, input, 100, 164, 190)), 2);
  EXPECT_EQ(IndexOf(list, ItemColumnAt(list, input, 100, 163, 190)), 0);
}

TEST(DockBoundsTest, ShownWindowSitsPanelOffsetAboveTheScreenBottom) {
  const LayoutInput input = BaseInput();
  // The top is the screen height less the offset of 10 and the window height of 223, which is 567.
  EXPECT_EQ(DockShownTop(input), 800 - 10 - 223);
  EXPECT_EQ(DockShownBounds(input), (Rect{0, 567, 1000, 790}));
}

// Panel at 100, 200 wide: inner columns [112, 286); the screen bottom less
// the offset is 790, and the band reaches 15 above the tallest icon.
TEST(DockBoundsTest, SensitiveBandEdges) {
  struct Case {
    bool magnification;
    int32_t x, y;
    bool over;
  };
  // With magnification the top limit is 790 - 68 - 15 = 707, itself outside; without it, 790 - 48
  // - 15 = 727. The bottom row 790 is still inside, unlike the right column 286.
  const Case cases[] = {
      {true, 112, 708, true},   {true, 111, 708, false}, {true, 285, 790, true},
      {true, 286, 790, false},  {true, 150, 707, false}, {true, 150, 791, false},
      {false, 150, 727, false}, {false, 150, 728, true},
  };
  for (const Case& c : cases) {
    LayoutInput input = BaseInput();
    input.Magnification = c.magnification;
    EXPECT_EQ(IsOverDock(c.x, c.y, input, 100, 200), c.over)
        << c.magnification << " " << c.x << "," << c.y;
  }
  // A large size below the rest size magnifies nothing: the band is that
  // of the icons at rest.
  LayoutInput below = BaseInput();
  below.LargeIconSize = 40;
  EXPECT_FALSE(IsOverDock(150, 727, below, 100, 200));
  EXPECT_TRUE(IsOverDock(150, 728, below, 100, 200));
  const LayoutInput input = BaseInput();
  // The edge begins at 789, the last row of the shown window, whose bottom 790 is exclusive.
  EXPECT_FALSE(IsAtBottomEdge(788, input));
  EXPECT_TRUE(IsAtBottomEdge(789, input));
  EXPECT_TRUE(IsAtBottomEdge(790, input));
}

}  // namespace
}  // namespace qv
