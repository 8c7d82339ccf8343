// Hover, reorder drag, presses and releases, and dragging an icon off the
// dock, on a small dock laid out by the real geometry.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "core/dock/geometry.h"
#include "core/dock/magnification.h"
#include "core/pointer/drag_off.h"
#include "core/pointer/hover.h"
#include "core/pointer/live_layout.h"
#include "core/pointer/press.h"
#include "core/pointer/reorder.h"

namespace qv {
namespace {

constexpr int32_t kIcon = 48;
constexpr int32_t kBorder = 4;
// The width of one slot at rest, 48 + 4 = 52. The slide tests add the border once more and expect
// an offset of 56.
constexpr int32_t kRestSlot = kIcon + kBorder;
// Added to a y in the dock window to get a screen y. The window starts at x 0, so x is the same in
// both.
constexpr int32_t kWindowTop = 567;  // 800 - 10 - (68 + 155)

LayoutInput BaseInput(bool magnification) {
  LayoutInput input;
  input.IconSize = kIcon;
  input.LargeIconSize = 68;
  input.Magnification = magnification;
  input.BorderIcon = kBorder;
  input.PanelOffset = 10;
  input.BreakWidth = 10;
  input.LeftBorderWidth = 12;
  input.RightBorderWidth = 14;
  input.WindowWidth = 1000;
  input.ScreenHeight = 800;
  return input;
}

// Items named by letters, '|' a separator; positions and order are read
// back as the same letters.
class PointerDock : public ::testing::Test {
 protected:
  // Appends to whatever the list already holds, so tests that build once per case call
  // FreeAllItems first. Each character becomes the item's caption, which is how Item() and Order()
  // find it again.
  void Build(std::string_view pattern, bool magnification = true) {
    base_ = BaseInput(magnification);
    for (char c : pattern) {
      TDock* item = items_.AppendItem(c == '|' ? ItemKind::Break : ItemKind::Normal);
      item->Caption = std::string(1, c);
    }
    // The icon size has to be in the state before Live() reads it, and the panel edges have to be
    // stored before any slot is asked for, because Slot() measures from PanelLeft.
    state_.IconSize = kIcon;
    const DockLayout layout = ComputeLayout(items_, Live());
    state_.PanelLeft = layout.PanelLeft;
    state_.PanelWidth = layout.PanelWidth;
  }

  // Worked out afresh on each call, so it reflects the current hover, drag and slide. Rectangles
  // and points taken before a move may no longer match the layout after it.
  LayoutInput Live() const { return LiveLayoutInput(base_, items_.Refs, state_); }

  // Returns the first item with that letter, or null if there is none. Most callers dereference
  // the result at once, so the letter has to be in the built pattern.
  TDock* Item(char name) {
    for (TDock* item = items_.First(); item != nullptr; item = item->Next)
      if (item->Caption[0] == name)
        return item;
    return nullptr;
  }

  std::string Order() const {
    std::string order;
    for (const TDock* item = items_.First(); item != nullptr; item = item->Next)
      order += item->Caption;
    return order;
  }

  // The rectangle is in dock window coordinates. Screen positions need kWindowTop added to the y.
  Rect Slot(char name) { return ItemRect(*Item(name), items_, Live(), state_.PanelLeft); }

  // A point in the item's slot, `percent` of the way across it.
  PointerPoint In(char name, int percent = 50) {
    const Rect slot = Slot(name);
    // Integer division rounds the offset down: 90 percent of a 52 pixel slot is 46. Two pixels
    // above the slot's bottom keeps the point on the icon's row at any magnification.
    return {slot.Left + slot.Width() * percent / 100, slot.Bottom - 2};
  }

  // Passes settle_ as it stands. It is empty unless a test assigns it, so most moves run without a
  // settler.
  HoverOutcome Move(PointerPoint at, OpenStacks stacks = OpenStacks::None) {
    return ProcessHover(items_, state_, pointer_, base_, at, stacks, settle_);
  }

  // The same point is given twice, in window and in screen coordinates. The empty last argument
  // leaves all press queries unset, so presses made here ask nothing about pictures or stack
  // windows.
  void PressAt(PointerPoint at, PointerCursor cursor = PointerCursor::Default) {
    PressLeft(items_, state_, pointer_, base_, at, {at.X, at.Y + kWindowTop}, cursor, {});
  }

  // Pressed on `from`, then moved onto `to`: the drag has started.
  void StartDragging(char from, char to) {
    // The move onto `from` makes it the hovered item before the pointer leaves it. In(to) is then
    // computed from the layout as magnified around `from`, which is the layout the pointer really
    // crosses.
    PressAt(In(from));
    Move(In(from));
    // A failed ASSERT here returns from this helper only; the calling test goes on running.
    ASSERT_EQ(Move(In(to)).Step, HoverStep::DragStarted);
  }

  // items_.Refs holds the hovered, pressed, dragged and sliding items, state_ the flags and
  // numbers that go with them, and pointer_ the last drag point and the resize anchor. The
  // functions under test change all three together, so a test that rebuilds the dock has to reset
  // what it relies on.
  TDockList items_;
  DockState state_;
  PointerState pointer_;
  LayoutInput base_;
  SlideSettler settle_;
};

// The value -1 means there is no last position and is not a distance: moving from -1 to 0 is one
// pixel, yet it is processed. Otherwise a distance of 5 either way is skipped and 6 is not.
TEST(HoverDeadZoneTest, MovesOfFivePixelsOrLessAreSkipped) {
  struct Case {
    int32_t last;
    int32_t x;
    bool skipped;
  };
  const Case cases[] = {{-1, 0, false},   {-1, 500, false},  {500, 500, true}, {500, 505, true},
                        {500, 495, true}, {500, 506, false}, {500, 494, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.last << " -> " << c.x);
    EXPECT_EQ(WithinDeadZone(c.last, c.x), c.skipped);
  }
}

// The distance is measured from the last processed position, not from the last report. After the
// skipped move to +5, the move to +6 is one pixel further on but six from the stored x, so it
// counts. If skipped moves updated LastHoverX, a slow pointer would never get out of the dead
// zone.
TEST_F(PointerDock, AFivePixelMoveChangesNothingAndASixPixelMoveIsProcessed) {
  Build("abcd");
  const PointerPoint start = In('b', 20);
  ASSERT_EQ(Move(start).Step, HoverStep::Hovered);
  const double fraction = state_.HoverFraction;

  EXPECT_EQ(Move({start.X + 5, start.Y}).Step, HoverStep::Skipped);
  EXPECT_EQ(state_.LastHoverX, start.X);
  EXPECT_EQ(state_.HoverFraction, fraction);

  EXPECT_EQ(Move({start.X + 6, start.Y}).Step, HoverStep::Hovered);
  EXPECT_EQ(state_.LastHoverX, start.X + 6);
  EXPECT_GT(state_.HoverFraction, fraction);
}

// Entering means that no item was hovered before. That move sets ZoomStep to 3 and the caption to
// full alpha, while going from one item to the next leaves the zoom alone.
TEST_F(PointerDock, EnteringTheDockStartsTheZoomFromNothing) {
  Build("abcd");
  const HoverOutcome enter = Move(In('b'));
  EXPECT_TRUE(enter.EnteredDock);
  EXPECT_TRUE(enter.HoverChanged);
  EXPECT_TRUE(enter.RepaintNeighbours);
  EXPECT_EQ(items_.Refs.HoverItem, Item('b'));
  EXPECT_EQ(state_.ZoomStep, 3);
  EXPECT_EQ(state_.CaptionAlpha, 255);
  // The tolerance allows for In() rounding to whole pixels.
  EXPECT_NEAR(state_.HoverFraction, 0.5, 0.05);

  // Set to a value that entering would overwrite, so a zoom wrongly restarted by the move to 'c'
  // would show up as 3.
  state_.ZoomStep = 0;
  const HoverOutcome along = Move(In('c'));
  EXPECT_FALSE(along.EnteredDock);
  EXPECT_TRUE(along.HoverChanged);
  EXPECT_EQ(state_.ZoomStep, 0);
  EXPECT_EQ(items_.Refs.HoverItem, Item('c'));
}

// The second move goes 20 pixels, well past the dead zone, but stays inside 'b': from offset 5 to
// 25 of 52. It is therefore reported as Unchanged and not as Skipped. Moving to 'c' counts as a
// hover, yet the neighbours keep their size and need no repaint.
TEST_F(PointerDock, WithoutMagnificationOnlyANewItemRedrawsTheCaption) {
  Build("abcd", false);
  const PointerPoint start = In('b', 10);
  EXPECT_EQ(Move(start).Step, HoverStep::Hovered);
  EXPECT_EQ(state_.ZoomStep, 0);
  EXPECT_EQ(Move({start.X + 20, start.Y}).Step, HoverStep::Unchanged);
  const HoverOutcome next = Move(In('c'));
  EXPECT_EQ(next.Step, HoverStep::Hovered);
  EXPECT_FALSE(next.RepaintNeighbours);
}

TEST_F(PointerDock, TheResizeCursorShowsOverASeparatorUnlessDragging) {
  Build("ab|cd");
  EXPECT_EQ(Move(In('|')).Cursor, PointerCursor::Resize);
  EXPECT_EQ(Move(In('a')).Cursor, PointerCursor::Default);
  // x 5 is far left of the centred panel, so no slot is hit and the cursor has to fall back to the
  // default.
  const HoverOutcome outside = Move({5, 100});
  EXPECT_EQ(outside.Step, HoverStep::NoTarget);
  EXPECT_EQ(outside.Cursor, PointerCursor::Default);

  // During a drag a separator is just another place to drop the item, so the cursor must not offer
  // a resize there.
  StartDragging('a', 'b');
  EXPECT_EQ(Move(In('|')).Cursor, PointerCursor::Default);
}

// The move that first reaches the docklet does not report it; the next one does, although it is
// only one pixel and the dead zone skips the rest of the work. Index 0 already marks an item as a
// docklet.
TEST_F(PointerDock, TheHoveredDockletIsToldOfEveryMove) {
  Build("abcd");
  Item('b')->DockletIndex = 0;
  const PointerPoint at = In('b');
  EXPECT_EQ(Move(at).Docklet, nullptr);
  const HoverOutcome skipped = Move({at.X + 1, at.Y});
  EXPECT_EQ(skipped.Step, HoverStep::Skipped);
  EXPECT_EQ(skipped.Docklet, Item('b'));
}

// The press alone starts nothing: the drag begins when the pointer reaches a different item with
// the button held. The long press wait has to stop then, or it could fire in the middle of the
// drag.
TEST_F(PointerDock, PressingAndMovingOntoTheNeighbourStartsAReorderDrag) {
  Build("abcd");
  PressAt(In('b'));
  Move(In('b'));
  const PointerPoint onC = In('c');
  const HoverOutcome start = Move(onC);
  EXPECT_EQ(start.Step, HoverStep::DragStarted);
  EXPECT_EQ(start.DraggedItem, Item('b'));
  EXPECT_TRUE(start.StopLongPress);
  EXPECT_TRUE(state_.Dragging);
  EXPECT_EQ(items_.Refs.DragItem, Item('b'));
  // The next drag step compares its point with this one to tell which way the pointer is going.
  EXPECT_EQ(pointer_.DragLastPoint, onC);
  EXPECT_EQ(Order(), "abcd") << "the first step only lifts the icon";
}

// The long press still stops and the hover still follows the pointer to 'c'; only the lifting of
// the icon is held back.
TEST_F(PointerDock, AnOpenStackKeepsAPressFromBecomingADrag) {
  Build("abcd");
  PressAt(In('b'));
  Move(In('b'));
  const HoverOutcome moved = Move(In('c'), OpenStacks::Some);
  EXPECT_TRUE(moved.StopLongPress);
  EXPECT_EQ(moved.Step, HoverStep::Hovered);
  EXPECT_FALSE(state_.Dragging);
  EXPECT_EQ(items_.Refs.HoverItem, Item('c'));
}

// Going from the middle of 'c' to 90 percent is a move to the right, so 'b' lands after 'c' and
// abcd becomes acbd. 'c' then slides from the side it came from, over 52 + 4 = 56 pixels. 'b'
// becomes the hovered item because it is now the one under the pointer.
TEST_F(PointerDock, EachDragStepMovesTheItemPastTheTargetWhichSlidesBack) {
  Build("abcd", false);
  StartDragging('b', 'c');
  const PointerPoint right = In('c', 90);
  const HoverOutcome step = Move(right);
  EXPECT_TRUE(step.Reordered);
  EXPECT_EQ(Order(), "acbd");
  EXPECT_EQ(items_.Refs.SlideItem, Item('c'));
  EXPECT_TRUE(state_.SlideRight);
  EXPECT_EQ(state_.SlideOffset, kRestSlot + kBorder);
  EXPECT_EQ(items_.Refs.HoverItem, Item('b'));
  EXPECT_EQ(pointer_.DragLastPoint, right);

  // Moving left puts 'b' before 'a' and turns the slide round. 'c' is still the sliding item when
  // this step begins and settle_ is empty, so a step has to cope with having no settler.
  const HoverOutcome back = Move(In('a', 10));
  EXPECT_TRUE(back.Reordered);
  EXPECT_EQ(Order(), "bacd");
  EXPECT_EQ(items_.Refs.SlideItem, Item('a'));
  EXPECT_FALSE(state_.SlideRight);
}

// The slide covers the dragged item's slot as it is while the pointer is
// over the target, magnified as the target's neighbour.
TEST_F(PointerDock, TheSlideOffsetIsTheDraggedSlotAtTheTargetsMagnification) {
  Build("abcde");
  StartDragging('b', 'c');
  // Cleared before Live() copies the state, so the expected width and the move itself start from
  // the same zoom.
  state_.ZoomStep = 0;
  const PointerPoint at = In('c', 30);
  LayoutInput atTarget = Live();
  // Describes by hand the layout the step should measure in: the pointer over 'c', with 'b'
  // magnified as its neighbour.
  atTarget.HoverItem = Item('c');
  atTarget.HoverFraction = HoverFractionAt(*Item('c'), at.X, Slot('c'));
  const int32_t expected = ItemBox(*Item('b'), atTarget).Width + kBorder;
  LayoutInput atDragged = atTarget;
  atDragged.HoverItem = Item('b');
  // These two checks keep the test meaningful. If 'b' were at its resting width, or as wide as
  // when it is hovered itself, measuring in the wrong layout would give the same offset and go
  // unnoticed.
  ASSERT_GT(expected, kRestSlot + kBorder);
  ASSERT_NE(expected, ItemBox(*Item('b'), atDragged).Width + kBorder);

  ASSERT_TRUE(Move(at).Reordered);
  EXPECT_EQ(state_.SlideOffset, expected);
}

// Without a drag, a point in a border or beyond the panel has no target. During a drag it aims at
// the nearest end, and BeforeFirst tells the left end apart from a plain hit on 'a'.
TEST_F(PointerDock, OutsideEveryColumnADragAimsAtTheEnds) {
  Build("abcd");
  // The first x inside the right border, just past the last slot's column.
  const int32_t rightInner = state_.PanelLeft + state_.PanelWidth - base_.RightBorderWidth;
  struct Case {
    std::string_view name;
    bool dragging;
    int32_t x;
    char expected;  // 0 for none
    bool beforeFirst;
  };
  const Case cases[] = {
      {"left border", true, state_.PanelLeft + 2, 'a', true},
      {"far left", true, 3, 'a', true},
      {"right border", true, rightInner, 'd', false},
      {"far right", true, 990, 'd', false},
      {"left border, no drag", false, state_.PanelLeft + 2, 0, false},
      {"far right, no drag", false, 990, 0, false},
      {"on an item", true, In('b').X, 'b', false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    state_.Dragging = c.dragging;
    const HoverTarget target = FindHoverTarget(items_, Live(), state_, {c.x, 100});
    EXPECT_EQ(target.Item, c.expected == 0 ? nullptr : Item(c.expected));
    EXPECT_EQ(target.BeforeFirst, c.beforeFirst);
  }
}

// The fallback to the first or last item needs an item to fall back to, so with an empty list the
// target has to stay null.
TEST_F(PointerDock, AnEmptyDockHasNoTargetEvenWhileDragging) {
  Build("");
  state_.Dragging = true;
  EXPECT_EQ(FindHoverTarget(items_, Live(), state_, {500, 100}).Item, nullptr);
}

TEST_F(PointerDock, DraggingPastEitherEndPutsTheItemThere) {
  Build("abcd", false);
  StartDragging('b', 'c');
  // Ahead of the first item whichever way the pointer came.
  pointer_.DragLastPoint = {0, 100};
  // The last point was set to x 0, so this move looks like one to the right, which would normally
  // place 'b' after 'a'. The left end overrides that: abcd becomes bacd.
  Move({state_.PanelLeft + 2, 100});
  EXPECT_EQ(Order(), "bacd");
  EXPECT_FALSE(state_.SlideRight);
  // Far right of the panel the target is 'd' and the item goes after it, so bacd becomes acdb.
  Move({990, 100});
  EXPECT_EQ(Order(), "acdb");
  EXPECT_TRUE(state_.SlideRight);
}

// A refused step has to leave no trace. It returns false while a slot is opening or closing, and
// also when an item is moved onto itself.
TEST_F(PointerDock, TheReorderStepWaitsForOpeningAndClosingSlots) {
  Build("abcd");
  struct Case {
    std::string_view name;
    char adding;
    char deleting;
    char moving;
    char target;
  };
  const Case cases[] = {
      {"adding", 'd', 0, 'a', 'b'},
      {"deleting", 0, 'd', 'a', 'b'},
      {"same item", 0, 0, 'b', 'b'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both references are written in each case, null included, so that nothing carries over from
    // the case before.
    items_.Refs.AddingItem = c.adding != 0 ? Item(c.adding) : nullptr;
    items_.Refs.DeletingItem = c.deleting != 0 ? Item(c.deleting) : nullptr;
    // A slide with an odd offset is planted here so that a step which touches the slide before
    // refusing would be caught.
    items_.Refs.SlideItem = Item('c');
    state_.SlideOffset = 7;
    EXPECT_FALSE(ReorderStep(items_, state_, base_, *Item(c.moving), *Item(c.target),
                             Placement::After, settle_));
    EXPECT_EQ(Order(), "abcd");
    EXPECT_EQ(items_.Refs.SlideItem, Item('c'));
    EXPECT_EQ(state_.SlideOffset, 7);
  }
}

// The settler gets the old sliding item and the item about to move. It runs after SlideItem is
// cleared but before the list changes.
TEST_F(PointerDock, AnInterruptedSlideIsSettledBeforeTheItemMoves) {
  Build("abcd");
  items_.Refs.SlideItem = Item('b');
  std::vector<std::string> settled;
  settle_ = [&](TDock& slide, TDock& moving) {
    // Records both captions and the order at the time of the call. "ba:abcd" reads as 'b' was
    // sliding, 'a' is moving, and the list is still abcd.
    settled.push_back(slide.Caption + moving.Caption + ":" + Order());
    EXPECT_EQ(items_.Refs.SlideItem, nullptr);
  };
  ASSERT_TRUE(
      ReorderStep(items_, state_, base_, *Item('a'), *Item('c'), Placement::After, settle_));
  EXPECT_EQ(settled, std::vector<std::string>{"ba:abcd"});
  EXPECT_EQ(Order(), "bcad");
  EXPECT_EQ(items_.Refs.SlideItem, Item('c'));

  // The first step left 'c' sliding, so this one interrupts it and the settler is told "ca" with
  // the order still bcad.
  settled.clear();
  ASSERT_TRUE(
      ReorderStep(items_, state_, base_, *Item('a'), *Item('b'), Placement::Before, settle_));
  EXPECT_EQ(settled, std::vector<std::string>{"ca:bcad"});
  EXPECT_EQ(Order(), "abcd");
}

// The button counts as down even where the press is ignored or hits nothing; a busy stack is the
// exception. A separator starts a resize only under the resize cursor, and is not recorded as the
// pressed item in either case.
TEST_F(PointerDock, ALeftPressDependsOnWhatIsUnderThePointer) {
  struct Case {
    std::string_view name;
    char on;  // 0 for the empty panel
    PointerCursor cursor;
    LeftPress result;
    bool pressed;
    bool buttonDown;
    bool resizing;
    bool previewWait;
    bool stackWait;
  };
  const Case cases[] = {
      {"icon", 'a', PointerCursor::Default, LeftPress::Pressed, true, true, false, false, false},
      {"picture", 'p', PointerCursor::Default, LeftPress::Pressed, true, true, false, true, false},
      {"dimmed stack", 's', PointerCursor::Default, LeftPress::Pressed, true, true, false, false,
       true},
      {"separator, resize cursor", '|', PointerCursor::Resize, LeftPress::Separator, false, true,
       true, false, false},
      {"separator, arrow", '|', PointerCursor::Default, LeftPress::Separator, false, true, false,
       false, false},
      {"launching", 'l', PointerCursor::Default, LeftPress::Ignored, false, true, false, false,
       false},
      {"busy stack", 'b', PointerCursor::Default, LeftPress::BusyStack, false, false, false, false,
       false},
      {"empty panel", 0, PointerCursor::Default, LeftPress::Nothing, false, true, false, false,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The items go first, then the state and pointer are reset, because Build() appends to the
    // list and writes the icon size and panel edges into the fresh state.
    items_.FreeAllItems();
    state_ = DockState{};
    pointer_ = PointerState{};
    Build("ap|lsb");
    Item('l')->Launching = true;
    // Only compared with null: these stacks have a window somewhere.
    static int window = 0;
    for (char stack : {'s', 'b'}) {
      Item(stack)->IsStack = true;
      Item(stack)->StackOpen = true;
      Item(stack)->StackWindow = reinterpret_cast<TfrmStack*>(&window);
    }
    // The queries answer by caption, so 'p' is the picture, 's' the dimmed stack and 'b' the busy
    // one. Both stacks are open with a window, and only these answers tell them apart.
    PressQueries queries;
    queries.Previewable = [](const TDock& item) { return item.Caption == "p"; };
    queries.StackWindowDimmed = [](const TDock& item) { return item.Caption == "s"; };
    queries.StackWindowBusy = [](const TDock& item) { return item.Caption == "b"; };
    // Two pixels into the 12 pixel left border is on the panel but in no slot.
    const PointerPoint at = c.on != 0 ? In(c.on) : PointerPoint{state_.PanelLeft + 2, 200};
    const PointerPoint screen{at.X, at.Y + kWindowTop};

    const LeftPressOutcome out =
        PressLeft(items_, state_, pointer_, base_, at, screen, c.cursor, queries);
    EXPECT_EQ(out.Result, c.result);
    EXPECT_EQ(items_.Refs.PressedItem, c.pressed ? Item(c.on) : nullptr);
    EXPECT_EQ(state_.ButtonDown, c.buttonDown);
    EXPECT_EQ(state_.Resizing, c.resizing);
    EXPECT_EQ(out.StartPreviewWait, c.previewWait);
    EXPECT_EQ(out.RestartStackWait, c.stackWait);
    // The anchor is kept in screen coordinates, and it is stored even when the arrow cursor means
    // that no resize begins.
    if (c.on == '|')
      EXPECT_EQ(pointer_.ResizeAnchor, screen);
  }
}

// The outcome names the pressed item, 'b', even when the release is over 'c' or over nothing. The
// press and the button flag are cleared in all three cases, so a cancelled click leaves nothing
// behind for the next one.
TEST_F(PointerDock, OnlyAReleaseOnThePressedItemIsAClick) {
  struct Case {
    std::string_view name;
    char releasedOn;  // 0 for no slot
    LeftRelease result;
  };
  const Case cases[] = {
      {"same item", 'b', LeftRelease::Click},
      {"other item", 'c', LeftRelease::Cancelled},
      {"no slot", 0, LeftRelease::Cancelled},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    items_.FreeAllItems();
    state_ = DockState{};
    Build("abcd");
    PressAt(In('b'));
    ASSERT_EQ(items_.Refs.PressedItem, Item('b'));
    const PointerPoint at = c.releasedOn != 0 ? In(c.releasedOn) : PointerPoint{990, 200};
    const LeftReleaseOutcome out = ReleaseLeft(items_, state_, base_, at, kWindowTop);
    EXPECT_EQ(out.Result, c.result);
    EXPECT_EQ(out.Item, Item('b'));
    EXPECT_EQ(items_.Refs.PressedItem, nullptr) << "the pressed icon is not left darkened";
    EXPECT_FALSE(state_.ButtonDown);
  }
}

TEST_F(PointerDock, AReleaseWithNothingPressedDoesNothing) {
  Build("abcd");
  EXPECT_EQ(ReleaseLeft(items_, state_, base_, In('a'), kWindowTop).Result, LeftRelease::Nothing);
}

// The release is over 'a', but a running resize is ended before clicks are considered. EndResize
// returns whether there was a resize to end, so a second call gives false.
TEST_F(PointerDock, AReleaseEndsAResize) {
  Build("ab|cd");
  PressAt(In('|'), PointerCursor::Resize);
  ASSERT_TRUE(state_.Resizing);
  EXPECT_EQ(ReleaseLeft(items_, state_, base_, In('a'), kWindowTop).Result,
            LeftRelease::ResizeEnded);
  EXPECT_FALSE(state_.Resizing);
  EXPECT_FALSE(EndResize(state_));
}

TEST_F(PointerDock, AReleaseDuringADragDropsTheItemAndGlidesItHome) {
  Build("abcd", false);
  StartDragging('b', 'c');
  Move(In('c', 90));
  ASSERT_NE(items_.Refs.SlideItem, nullptr);
  // Taken after the drag has changed the order to acbd, so this is the slot 'b' will land in and
  // not the one it was lifted from.
  const Rect home = Slot('b');
  const LeftReleaseOutcome out = ReleaseLeft(items_, state_, base_, In('b'), kWindowTop);
  EXPECT_EQ(out.Result, LeftRelease::ReorderDropped);
  EXPECT_EQ(out.Item, Item('b'));
  // The glide works in screen coordinates: x is unchanged because the window starts at 0, and the
  // slot's top gets 567 added.
  EXPECT_EQ(out.GlideTo, (PointerPoint{home.Left, kWindowTop + home.Top}));
  EXPECT_TRUE(out.SlideStopped);
  EXPECT_EQ(items_.Refs.SlideItem, nullptr);
  EXPECT_EQ(items_.Refs.PressedItem, nullptr);
  // Dragging and DragItem have to outlive the release, while the press and the slide end with it.
  // Code that runs after a release must not take the button being up to mean that the drag is
  // over.
  EXPECT_TRUE(state_.Dragging) << "the glide ends the drag";
  EXPECT_EQ(items_.Refs.DragItem, Item('b'));
}

// Returns the item whose drag was cancelled, or null when none was running. It also clears the
// press and the button, so that letting go of the left button later is not taken for a click.
TEST_F(PointerDock, TheMiddleButtonCancelsADrag) {
  Build("abcd");
  EXPECT_EQ(PressMiddle(items_, state_), nullptr);
  StartDragging('b', 'c');
  EXPECT_EQ(PressMiddle(items_, state_), Item('b'));
  EXPECT_FALSE(state_.Dragging);
  EXPECT_FALSE(state_.ButtonDown);
  EXPECT_EQ(items_.Refs.DragItem, nullptr);
  EXPECT_EQ(items_.Refs.PressedItem, nullptr);
}

// On an item the menu opens at the middle of the slot, 4 pixels below its top, wherever in the
// slot the click was. On the panel it keeps the pointer's x and opens 40 pixels above the window's
// bottom, at 567 + 223 - 40 = 750.
TEST_F(PointerDock, TheDockMenuOpensAtTheItemOrAboveTheWindowsBottom) {
  Build("abcd");
  const Rect window{0, kWindowTop, 1000, kWindowTop + 223};
  const PointerPoint onB = In('b');
  const MenuRequest onItem =
      PressRight(items_, state_, base_, onB, {onB.X, onB.Y + kWindowTop}, window);
  const Rect slot = Slot('b');
  EXPECT_EQ(onItem.Target, Item('b'));
  EXPECT_EQ(items_.Refs.MenuTarget, Item('b'));
  EXPECT_EQ(onItem.At, (PointerPoint{slot.Left + slot.Width() / 2, kWindowTop + slot.Top + 4}));

  const MenuRequest onPanel = PressRight(items_, state_, base_, {state_.PanelLeft + 3, 200},
                                         {state_.PanelLeft + 3, 200 + kWindowTop}, window);
  EXPECT_EQ(onPanel.Target, nullptr);
  // The earlier target 'b' has to be cleared, or a menu opened on the bare panel would act on it.
  EXPECT_EQ(items_.Refs.MenuTarget, nullptr);
  EXPECT_EQ(onPanel.At, (PointerPoint{state_.PanelLeft + 3, kWindowTop + 223 - 40}));
}

// Both presses are at y 5, well above the icons, so only the column decides. The resize cursor
// alone is not enough: over 'a' the same press does nothing.
TEST_F(PointerDock, APanelPressResizesOnlyInASeparatorsColumn) {
  Build("ab|cd");
  const int32_t x = In('|').X;
  PressLayerLeft(items_, state_, pointer_, base_, {In('a').X, 5}, {In('a').X, 5 + kWindowTop},
                 PointerCursor::Resize);
  EXPECT_FALSE(state_.Resizing);
  PressLayerLeft(items_, state_, pointer_, base_, {x, 5}, {x, 5 + kWindowTop},
                 PointerCursor::Resize);
  EXPECT_TRUE(state_.Resizing);
  EXPECT_EQ(pointer_.ResizeAnchor, (PointerPoint{x, 5 + kWindowTop}));
}

// Gives an item a MinMaxWindow that is not null, which is what marks it as a minimized window in
// the test below.
class NoWindow : public MinimizedWindow {};

// The Poof style applies even to a minimized window, which stays put under the Shortcut style.
// With Shortcut, an item needs something a shortcut can point to: a program or a folder stack has
// it, while a hand-made stack, a docklet and a minimized window do not.
TEST_F(PointerDock, DraggingOffEndsThePressAndChoosesPoofOrShortcut) {
  struct Case {
    std::string_view name;
    DragOffStyle style;
    char item;
    DragOffKind kind;
  };
  const Case cases[] = {
      {"poof", DragOffStyle::Poof, 'm', DragOffKind::Poof},
      {"program", DragOffStyle::Shortcut, 'a', DragOffKind::Shortcut},
      {"folder stack", DragOffStyle::Shortcut, 'f', DragOffKind::Shortcut},
      {"hand-made stack", DragOffStyle::Shortcut, 's', DragOffKind::StayPut},
      {"docklet", DragOffStyle::Shortcut, 'k', DragOffKind::StayPut},
      {"minimized window", DragOffStyle::Shortcut, 'm', DragOffKind::StayPut},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    items_.FreeAllItems();
    state_ = DockState{};
    Build("afskm");
    Item('f')->IsStack = Item('s')->IsStack = true;
    Item('f')->StackIsFolder = true;
    Item('k')->DockletIndex = 0;
    Item('m')->MinMaxWindow = std::make_unique<NoWindow>();
    // Sets up the middle of a drag by hand: an item pressed and lifted while 'a' is sliding.
    // BeginDragOff has to name the item in its plan although it clears both references to it.
    items_.Refs.PressedItem = items_.Refs.DragItem = Item(c.item);
    items_.Refs.SlideItem = Item('a');
    state_.ButtonDown = state_.Dragging = true;

    const DragOffPlan plan = BeginDragOff(items_, state_, c.style);
    EXPECT_EQ(plan.Item, Item(c.item));
    EXPECT_EQ(plan.Kind, c.kind);
    // The shell drag flag goes up only when a shortcut will really be dragged; the rest of the
    // drag is torn down for all three kinds.
    EXPECT_EQ(state_.ShellDragging, c.kind == DragOffKind::Shortcut);
    EXPECT_FALSE(state_.ButtonDown);
    EXPECT_FALSE(state_.Dragging);
    EXPECT_EQ(items_.Refs.PressedItem, nullptr);
    EXPECT_EQ(items_.Refs.DragItem, nullptr);
    EXPECT_EQ(items_.Refs.SlideItem, nullptr);
  }
}

}  // namespace
}  // namespace qv
