/*
 * Drives the start of animated additions and deletions on a three-item list. ItemAddDelete works
 * on the list's Refs, which name the sliding, opening and closing items, and on SlotWidth, which
 * opening and closing slots share. Because of that sharing, a new edit must first settle what is
 * running, and the returned DeleteStart or AddStart tells the caller what was settled.
 */
#include "core/anim/item_add_delete.h"

#include <gtest/gtest.h>

#include "core/dock/item_list_check.h"

#include "tests/core/support/resting_input.h"

namespace qv {
namespace {

using test::RestingInput;

// The list and state are declared before edits because members are built in that order and edits
// is constructed from both. The item pointers belong to the list and dangle once their item is
// freed.
struct Fixture {
  Fixture() {
    a = list.AppendItem(ItemKind::Normal);
    b = list.AppendItem(ItemKind::Normal);
    c = list.AppendItem(ItemKind::Normal);
  }
  TDockList list;
  DockState state;
  ItemAddDelete edits{list, state};
  TDock* a = nullptr;
  TDock* b = nullptr;
  TDock* c = nullptr;
};

TEST(ItemAddDeleteTest, AnimatedDeleteStartsTheClosingSlotAtTheItemsWidth) {
  Fixture f;
  const DeleteStart start = f.edits.DeleteItem(*f.b, DeleteMode::Animated, RestingInput());
  EXPECT_EQ(start.Outcome, DeleteOutcome::Animating);
  EXPECT_FALSE(start.AddingCut);
  EXPECT_FALSE(start.EarlierDeletionFinished);
  EXPECT_EQ(f.list.Refs.DeletingItem, f.b);
  EXPECT_EQ(f.state.SlotWidth, 52);
  // The item stays in the list while its slot closes; only the end of the animation or a later
  // edit frees it.
  EXPECT_EQ(f.list.Count(), 3u);
}

TEST(ItemAddDeleteTest, DeleteAtOnceFreesTheItem) {
  Fixture f;
  const DeleteStart start = f.edits.DeleteItem(*f.b, DeleteMode::AtOnce, RestingInput());
  EXPECT_EQ(start.Outcome, DeleteOutcome::Freed);
  EXPECT_EQ(f.list.Count(), 2u);
  EXPECT_EQ(f.list.First()->Next, f.c);
  EXPECT_EQ(f.list.Refs.DeletingItem, nullptr);
}

TEST(ItemAddDeleteTest, DeletingDuringADeletionFinishesTheFirstAndAnimatesTheSecond) {
  Fixture f;
  f.edits.DeleteItem(*f.a, DeleteMode::Animated, RestingInput());
  // A width other than the starting 52 shows that the second deletion sets the slot anew instead
  // of carrying on from 20.
  f.state.SlotWidth = 20;  // part-way closed

  const DeleteStart start = f.edits.DeleteItem(*f.c, DeleteMode::Animated, RestingInput());
  EXPECT_EQ(start.Outcome, DeleteOutcome::Animating);
  EXPECT_TRUE(start.EarlierDeletionFinished);
  EXPECT_EQ(f.list.First(), f.b);  // the first deletion is done
  EXPECT_EQ(f.list.Count(), 2u);
  EXPECT_EQ(f.list.Refs.DeletingItem, f.c);
  EXPECT_EQ(f.state.SlotWidth, 52);
  EXPECT_EQ(FirstBrokenInvariant(f.list), "");
}

// Not even AtOnce frees an item that is already closing, and the slot stays at 20, so a repeated
// request can neither restart nor shorten the animation.
TEST(ItemAddDeleteTest, DeletingTheClosingItemAgainIsIgnored) {
  for (DeleteMode mode : {DeleteMode::Animated, DeleteMode::AtOnce}) {
    Fixture f;
    f.edits.DeleteItem(*f.a, DeleteMode::Animated, RestingInput());
    f.state.SlotWidth = 20;

    const DeleteStart again = f.edits.DeleteItem(*f.a, mode, RestingInput());
    EXPECT_EQ(again.Outcome, DeleteOutcome::Ignored);
    EXPECT_FALSE(again.EarlierDeletionFinished);
    EXPECT_EQ(f.list.Refs.DeletingItem, f.a);
    EXPECT_EQ(f.state.SlotWidth, 20);
    EXPECT_EQ(f.list.Count(), 3u);
  }
}

TEST(ItemAddDeleteTest, DeletingCutsAnOpeningSlotShort) {
  Fixture f;
  f.list.Refs.AddingItem = f.c;
  f.state.SlotWidth = 16;
  const DeleteStart start = f.edits.DeleteItem(*f.a, DeleteMode::AtOnce, RestingInput());
  EXPECT_TRUE(start.AddingCut);
  EXPECT_EQ(f.list.Refs.AddingItem, nullptr);
  EXPECT_EQ(f.state.SlotWidth, 52);  // the resting icon plus its border
}

TEST(ItemAddDeleteTest, AddingFinishesEveryRunningSlideAndSlotFirst) {
  Fixture f;
  f.list.Refs.SlideItem = f.b;
  f.list.Refs.AddingItem = f.c;
  f.list.Refs.DeletingItem = f.a;
  f.state.SlotWidth = 20;
  // The new item is already in the list before the call; AddItemAnimated only opens its slot.
  TDock* added = f.list.NewItem(f.b, ItemKind::Normal);

  const AddStart start = f.edits.AddItemAnimated(*added);
  EXPECT_EQ(start.SettledSlide, f.b);
  EXPECT_TRUE(start.DeletionFinished);
  EXPECT_EQ(start.SettledAdding, f.c);
  EXPECT_EQ(f.list.First(), f.b);  // the deleted item is gone
  EXPECT_EQ(f.list.Refs.SlideItem, nullptr);
  EXPECT_EQ(f.list.Refs.DeletingItem, nullptr);
  EXPECT_EQ(f.list.Refs.AddingItem, added);
  EXPECT_EQ(f.state.SlotWidth, 0);
}

// Item a is both sliding and closing, so finishing the deletion frees it. Reporting it as the
// settled slide would hand the caller a dangling pointer to draw. The count of 2 is b and c.
TEST(ItemAddDeleteTest, ASlidingItemFreedAsTheClosingOneIsNotHandedBackToDraw) {
  Fixture f;
  f.list.Refs.SlideItem = f.a;
  f.list.Refs.DeletingItem = f.a;
  const AddStart start = f.edits.AddItemAnimated(*f.c);
  EXPECT_TRUE(start.DeletionFinished);
  EXPECT_EQ(start.SettledSlide, nullptr);
  EXPECT_EQ(f.list.Count(), 2u);
}

TEST(ItemAddDeleteTest, AddingWithNothingRunningOnlyStartsTheOpeningSlot) {
  Fixture f;
  // A leftover width must be reset to 0, or the slot would start partly open.
  f.state.SlotWidth = 20;
  const AddStart start = f.edits.AddItemAnimated(*f.b);
  EXPECT_EQ(start.SettledSlide, nullptr);
  EXPECT_FALSE(start.DeletionFinished);
  EXPECT_EQ(start.SettledAdding, nullptr);
  EXPECT_EQ(f.list.Refs.AddingItem, f.b);
  EXPECT_EQ(f.state.SlotWidth, 0);
  EXPECT_EQ(f.list.Count(), 3u);
}

}  // namespace
}  // namespace qv
