/*
 * Drives the three slot animations by hand: a slot opening for an added item, its icon growing,
 * and a slot closing for a deleted one. Control passes through the references in the list: opening
 * consumes AddingItem and may hand the item on to GrowItem, growing clears GrowItem, and closing
 * removes DeletingItem from the list. Opening and closing share SlotWidth in DockState, while
 * growing counts in GrowStep. The returned tick tells the caller which timers to stop or start and
 * what to draw.
 */
#include "core/anim/slot_animation.h"

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "tests/core/support/resting_input.h"

namespace qv {
namespace {

using test::RestingInput;

// The list and state must stay declared before the animation, since members are built in
// declaration order and the animation is built from both.
struct Fixture {
  TDockList list;
  DockState state;
  SlotAnimation slots{list, state};
};

// Ticks the opening slot until it stops; returns the width after each tick.
std::vector<int32_t> OpenFully(Fixture& f, SlotOpening& last) {
  std::vector<int32_t> widths;
  // The bound ends the loop even if StopTimer is never set, so a broken animation fails the width
  // checks instead of hanging the run.
  for (int guard = 0; guard < 100; ++guard) {
    last = f.slots.TickOpening(RestingInput());
    EXPECT_TRUE(last.RelayoutRepaint);
    widths.push_back(f.state.SlotWidth);
    if (last.StopTimer)
      break;
  }
  return widths;
}

TEST(SlotAnimationTest, OpensEightPixelsPerTickToTheExactTargetThenGrowsTheIcon) {
  Fixture f;
  TDock* item = f.list.AppendItem(ItemKind::Normal);
  f.list.Refs.AddingItem = item;

  SlotOpening last;
  // Six steps of 8 reach 48; a seventh would give 56, so it is cut to the target of 52.
  EXPECT_EQ(OpenFully(f, last), (std::vector<int32_t>{8, 16, 24, 32, 40, 48, 52}));
  EXPECT_TRUE(last.StartGrowTimer);
  EXPECT_EQ(last.PrepareWithoutDraw, nullptr);
  EXPECT_EQ(f.list.Refs.AddingItem, nullptr);
  EXPECT_EQ(f.list.Refs.GrowItem, item);

  for (int32_t step = 1; step <= kGrowSteps; ++step) {
    const IconGrowing tick = f.slots.TickGrowing();
    EXPECT_FALSE(tick.StopTimer);
    EXPECT_EQ(tick.PrepareAndDraw, item);
    EXPECT_EQ(f.state.GrowStep, step);
  }
  // Growing takes one tick more than kGrowSteps: the extra one resets the step and lets go of the
  // item, yet still returns it for a final draw.
  const IconGrowing done = f.slots.TickGrowing();
  EXPECT_TRUE(done.StopTimer);
  EXPECT_EQ(done.PrepareAndDraw, item);  // now with its normal picture
  EXPECT_EQ(f.state.GrowStep, 0);
  EXPECT_EQ(f.list.Refs.GrowItem, nullptr);
}

TEST(SlotAnimationTest, SeparatorsAndShellDropPlaceholdersOpenWithoutGrowing) {
  for (ItemKind kind : {ItemKind::Break, ItemKind::Normal}) {
    SCOPED_TRACE(kind == ItemKind::Break ? "separator" : "placeholder");
    Fixture f;
    TDock* item = f.list.AppendItem(kind);
    f.list.Refs.AddingItem = item;
    // Being both the added and the dragged item is what makes a normal item a placeholder here;
    // without this it would go on to grow as in the test above.
    if (kind == ItemKind::Normal)
      f.list.Refs.DragItem = item;

    SlotOpening last;
    const std::vector<int32_t> widths = OpenFully(f, last);
    EXPECT_EQ(widths.back(), kind == ItemKind::Break ? 20 : 52);
    EXPECT_EQ(last.PrepareWithoutDraw, item);
    EXPECT_FALSE(last.StartGrowTimer);
    EXPECT_EQ(f.list.Refs.GrowItem, nullptr);
    EXPECT_EQ(f.list.Refs.AddingItem, nullptr);
  }
}

TEST(SlotAnimationTest, ClosesEightPixelsPerTickThenFreesTheItemAndAsksForASave) {
  Fixture f;
  TDock* item = f.list.AppendItem(ItemKind::Normal);
  TDock* other = f.list.AppendItem(ItemKind::Normal);
  f.list.Refs.DeletingItem = item;
  f.state.SlotWidth = 20;

  // From 20 the width falls to 12 and 4. The item stays in the list until the next tick, where 4
  // is less than a step and the width ends at 0 rather than below it.
  for (int32_t expected : {12, 4}) {
    const SlotClosing tick = f.slots.TickClosing();
    EXPECT_EQ(f.state.SlotWidth, expected);
    EXPECT_TRUE(tick.RelayoutRepaint);
    EXPECT_FALSE(tick.StopTimer);
    EXPECT_FALSE(tick.SaveItems);
    EXPECT_EQ(f.list.Count(), 2u);
  }
  const SlotClosing last = f.slots.TickClosing();
  EXPECT_TRUE(last.StopTimer);
  EXPECT_TRUE(last.RelayoutRepaint);
  EXPECT_TRUE(last.SaveItems);
  EXPECT_EQ(f.state.SlotWidth, 0);
  EXPECT_EQ(f.list.Refs.DeletingItem, nullptr);
  EXPECT_EQ(f.list.First(), other);
  EXPECT_EQ(f.list.Count(), 1u);
}

TEST(SlotAnimationTest, TicksWithNothingToAnimateOnlyStopTheTimer) {
  Fixture f;
  f.list.AppendItem(ItemKind::Normal);
  // A width other than zero shows that an idle tick leaves the shared width alone.
  f.state.SlotWidth = 16;
  const SlotOpening open = f.slots.TickOpening(RestingInput());
  EXPECT_TRUE(open.StopTimer);
  EXPECT_FALSE(open.RelayoutRepaint);
  EXPECT_EQ(f.state.SlotWidth, 16);

  const SlotClosing close = f.slots.TickClosing();
  EXPECT_TRUE(close.StopTimer);
  EXPECT_FALSE(close.SaveItems);
  EXPECT_EQ(f.list.Count(), 1u);

  const IconGrowing grow = f.slots.TickGrowing();
  EXPECT_TRUE(grow.StopTimer);
  EXPECT_EQ(grow.PrepareAndDraw, nullptr);
}

}  // namespace
}  // namespace qv
