#include <gtest/gtest.h>

#include <vector>

#include "support/navmenu_fixture.h"

namespace qv::navmenu {
namespace {

using test::TMenuFixture;

// Both groups open: icons 16..36, panel 36..56, stack 56..76; the second
// header 86..102, its items from 102 in steps of 20 (content 182 high).
struct OpenMenu : TMenuFixture {
  OpenMenu() {
    model.SetExpanded(*first, true);
    model.SetExpanded(*second, true);
    events = {};
  }
  std::vector<std::string> Order(TXPanelGroup* group) {
    std::vector<std::string> names;
    for (auto& item : group->Items)
      names.push_back(item.Name);
    return names;
  }
};

TEST(NavMenuMouse, ClickSelectsAndReportsTheItem) {
  OpenMenu f;
  f.Click(50, 45);
  EXPECT_EQ(f.Selected(), "panel");
  EXPECT_EQ(f.events.clicked, std::vector<std::string>{"panel"});
}

TEST(NavMenuMouse, PressOnOneItemReleaseOnAnotherSelectsNothing) {
  OpenMenu f;
  f.model.MouseDown(50, 20);
  f.model.MouseUp(50, 45);
  EXPECT_EQ(f.model.SelectedItem(), nullptr);
  EXPECT_TRUE(f.events.clicked.empty());
  // Nor does a release on an item that follows a press on empty space.
  f.model.MouseDown(50, 80);
  f.model.MouseUp(50, 45);
  EXPECT_EQ(f.model.SelectedItem(), nullptr);
}

TEST(NavMenuMouse, HeaderClickTogglesOnlyWithExpandGroups) {
  OpenMenu f;
  f.Click(50, 5);
  EXPECT_TRUE(f.first->Expanded);
  EXPECT_TRUE(f.events.clickedGroups.empty());

  f.model.ExpandGroups = true;
  f.Click(50, 5);
  EXPECT_TRUE(f.first->Expanded) << "the arrow of the opening still turns";
  while (f.model.TickArrow(*f.first)) {
  }
  f.Click(50, 5);
  EXPECT_FALSE(f.first->Expanded);
  EXPECT_EQ(f.events.clickedGroups, std::vector<std::string>{"dock"});
}

TEST(NavMenuMouse, WheelOverShortContentDoesNotScroll) {
  OpenMenu f;
  f.model.Wheel(-120);
  f.model.Wheel(0);
  EXPECT_EQ(f.model.ScrollOffset(), 0);
  f.model.ScrollTo(50);
  EXPECT_EQ(f.model.ScrollOffset(), 0);
}

TEST(NavMenuMouse, WheelScrollsByItemHeightWithinRange) {
  OpenMenu f;
  f.model.SetSize(140, 100);  // 82 pixels to scroll
  const int expected[] = {20, 40, 60, 80, 82, 82};
  for (int offset : expected) {
    f.model.Wheel(-120);
    EXPECT_EQ(f.model.ScrollOffset(), offset);
  }
  f.model.Wheel(120);
  EXPECT_EQ(f.model.ScrollOffset(), 62);
  // Hits follow the scrolled content.
  EXPECT_EQ(f.model.ItemAt(50, 122 - 62), f.Item("sounds"));
  f.model.ScrollTo(-7);
  EXPECT_EQ(f.model.ScrollOffset(), 0);
}

TEST(NavMenuMouse, SelectionScrollsIntoViewAndCollapseClamps) {
  OpenMenu f;
  f.model.SetSize(140, 100);
  f.model.SelectItem(f.Item("about"));  // 162..182
  EXPECT_EQ(f.model.ScrollOffset(), 82);
  EXPECT_TRUE(f.events.clicked.empty());
  f.model.SelectItem(f.Item("panel"));  // 36..56
  EXPECT_EQ(f.model.ScrollOffset(), 36);
  f.model.ScrollTo(82);
  f.model.SetExpanded(*f.second, false);  // content 102
  EXPECT_EQ(f.model.ScrollOffset(), 2);
}

TEST(NavMenuArrow, TicksTurnTheArrowAndStopTheTimer) {
  TMenuFixture f;
  f.model.SetExpanded(*f.first, true);
  EXPECT_TRUE(f.first->Animating);
  EXPECT_EQ(f.events.arrowTimers, std::vector<int>{10});
  for (int step : {1, 2, 3}) {
    EXPECT_TRUE(f.model.TickArrow(*f.first));
    EXPECT_EQ(f.first->ArrowStep, step);
  }
  EXPECT_FALSE(f.model.TickArrow(*f.first));
  EXPECT_EQ(f.first->ArrowStep, 4);
  EXPECT_FALSE(f.first->Animating);
  EXPECT_EQ(f.events.stoppedTimers, std::vector<int>{10});

  // The next turn gets the next id; reversing halfway keeps its timer.
  f.model.SetExpanded(*f.second, true);
  f.model.TickArrow(*f.second);
  f.model.TickArrow(*f.second);
  f.model.SetExpanded(*f.second, false);
  EXPECT_EQ(f.events.arrowTimers, (std::vector<int>{10, 11}));
  EXPECT_TRUE(f.model.TickArrow(*f.second));
  EXPECT_EQ(f.second->ArrowStep, 1);
  EXPECT_FALSE(f.model.TickArrow(*f.second));
  EXPECT_EQ(f.second->ArrowStep, 0);
  EXPECT_EQ(f.events.stoppedTimers, (std::vector<int>{10, 11}));
}

TEST(NavMenuDrag, NoDragWithMoveItemsOff) {
  OpenMenu f;
  f.model.MouseDown(50, 20);
  EXPECT_EQ(f.model.MouseMove(50, 160).Item, nullptr);
  EXPECT_EQ(f.model.MouseMove(300, 300).Item, nullptr);
  EXPECT_EQ(f.model.DragItem(), nullptr);
  f.model.MouseUp(50, 20);
  EXPECT_EQ(f.Order(f.first), (std::vector<std::string>{"icons", "panel", "stack"}));
  EXPECT_EQ(f.Selected(), "icons");
}

TEST(NavMenuDrag, StartsBeyondThreePixels) {
  OpenMenu f;
  f.model.MoveItems = true;
  f.model.MouseDown(50, 25);
  EXPECT_EQ(f.model.MouseMove(53, 28).Item, nullptr);
  EXPECT_EQ(f.model.MouseMove(47, 22).Item, nullptr);
  const TDragStart start = f.model.MouseMove(50, 29);
  EXPECT_EQ(start.Item, f.Item("icons"));
  // The picture keeps the item's place under the pointer, 6 pixels in.
  EXPECT_EQ(start.OffsetX, 1 - 50 + 6);
  EXPECT_EQ(start.OffsetY, 16 - 25);
}

TEST(NavMenuDrag, ReordersWithinTheGroupAndSlides) {
  OpenMenu f;
  f.model.MoveItems = true;
  f.model.MouseDown(50, 25);
  f.model.MouseMove(50, 30);

  // Over its next neighbour: the dragged item goes after it, and the
  // neighbour slides up from its old place.
  f.model.MouseMove(50, 45);
  EXPECT_EQ(f.Order(f.first), (std::vector<std::string>{"panel", "icons", "stack"}));
  EXPECT_EQ(f.model.SlidingItem(), f.Item("panel"));
  EXPECT_EQ(f.model.DragHome().X, 7);
  EXPECT_EQ(f.model.DragHome().Y, 36);
  std::vector<int> offsets{f.model.SlideOffset(*f.Item("panel"))};
  while (f.model.TickSlide())
    offsets.push_back(f.model.SlideOffset(*f.Item("panel")));
  EXPECT_EQ(offsets, (std::vector<int>{20, 16, 12, 8, 4, 0}));
  EXPECT_EQ(f.events.slideStarts, 1);
  EXPECT_EQ(f.events.slideStops, 1);

  // Over an item before it: the dragged item goes before that one, which
  // slides down from one place higher.
  f.model.MouseMove(50, 20);
  EXPECT_EQ(f.Order(f.first), (std::vector<std::string>{"icons", "panel", "stack"}));
  offsets = {f.model.SlideOffset(*f.Item("panel"))};
  f.model.TickSlide();
  offsets.push_back(f.model.SlideOffset(*f.Item("panel")));
  EXPECT_EQ(offsets, (std::vector<int>{-20, -16}));

  // Another group's items are no target.
  f.model.MouseMove(50, 125);
  EXPECT_EQ(f.Order(f.first), (std::vector<std::string>{"icons", "panel", "stack"}));

  // Release: the picture goes home, nothing is clicked, moves are ignored
  // until it has arrived.
  EXPECT_TRUE(f.model.MouseUp(50, 45));
  EXPECT_EQ(f.model.SlidingItem(), nullptr);
  EXPECT_TRUE(f.events.clicked.empty());
  f.model.MouseMove(50, 65);
  EXPECT_EQ(f.Order(f.first), (std::vector<std::string>{"icons", "panel", "stack"}));
  f.model.EndDrag();
  EXPECT_EQ(f.model.DragItem(), nullptr);
}

TEST(NavMenuDrag, SlideOffsetsRoundHalvesToEven) {
  OpenMenu f;
  f.model.SetItemHeight(16);
  f.model.MoveItems = true;
  f.model.MouseDown(50, 20);
  f.model.MouseMove(50, 26);
  f.model.MouseMove(50, 40);  // over panel (32..48): icons goes after it
  std::vector<int> offsets{f.model.SlideOffset(*f.Item("panel"))};
  while (f.model.TickSlide())
    offsets.push_back(f.model.SlideOffset(*f.Item("panel")));
  EXPECT_EQ(offsets, (std::vector<int>{16, 13, 10, 6, 3, 0}));
}

TEST(NavMenuModel, DeletingTheSelectedItemForgetsIt) {
  OpenMenu f;
  f.model.SelectItem(f.Item("panel"));
  f.model.MouseDown(50, 45);
  f.model.DeleteItem(*f.Item("panel"));
  EXPECT_EQ(f.model.SelectedItem(), nullptr);
  f.model.MouseUp(50, 45);  // now over stack: no click on a freed item
  EXPECT_TRUE(f.events.clicked.empty());
  f.model.Clear();
  EXPECT_EQ(f.model.ContentHeight(), 0);
}

}  // namespace
}  // namespace qv::navmenu

#include "core/navmenu/drag_return.h"

namespace qv::navmenu {
namespace {

TEST(NavMenuDrag, PictureReturnsHomeInSixSteps) {
  const TMenuPoint start{100, 10};
  const TMenuPoint home{7, 40};
  std::vector<int> xs;
  std::vector<int> ys;
  for (int k = 0; k <= kReturnSteps; ++k) {
    xs.push_back(ReturnStep(start, home, k).X);
    ys.push_back(ReturnStep(start, home, k).Y);
  }
  // 100 - 15.5 k: 84.5 and 53.5 and 22.5 round to the even neighbour.
  EXPECT_EQ(xs, (std::vector<int>{100, 84, 69, 54, 38, 22, 7}));
  EXPECT_EQ(ys, (std::vector<int>{10, 15, 20, 25, 30, 35, 40}));
}

}  // namespace
}  // namespace qv::navmenu
