/*
 * Steps the launch bounce tick by tick and checks the offsets, the drawing requests and when the
 * timer stops. StartBounce enters an item in the LaunchList, and LaunchBounce advances the entries
 * there on each Tick, removing one when it lands. Stacks and folders share that list but are not
 * moved by this animation.
 */
#include "core/anim/launch_bounce.h"

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "core/dock/item_list.h"

#include "tests/core/support/sequences.h"

namespace qv {
namespace {

using test::Concat;
using test::Ramp;

TEST(LaunchBounceTest, RisesFourteenHangsFourTicksAndFallsTwoPerTick) {
  TDockList list;
  TDock* item = list.AppendItem(ItemKind::Normal);
  ASSERT_EQ(StartBounce(list.LaunchList, *item), BounceKind::Launch);
  LaunchBounce bounce(list.LaunchList);

  const std::vector<int32_t> expected = Concat({
      Ramp(1, 14, 1),
      {14},              // 15 ticks rising
      {14, 14, 14, 14},  // 4 ticks hanging
      Ramp(12, 0, -2),   // 7 ticks falling; the 8th lands, below
  });
  // Guards the hand-built sequence itself: a wrong ramp fails here instead of running the loop
  // below for the wrong number of ticks.
  ASSERT_EQ(expected.size(), 15u + 4u + 7u);
  std::vector<int32_t> offsets;
  for (size_t i = 0; i < expected.size(); ++i) {
    const BounceTick tick = bounce.Tick();
    EXPECT_FALSE(tick.StopTimer);
    EXPECT_TRUE(tick.ClearCaptionFirst);
    EXPECT_TRUE(tick.DrawCaptionAndCommit);
    EXPECT_EQ(tick.ItemsToDraw, std::vector<TDock*>{item});
    offsets.push_back(list.LaunchList.Find(*item)->Offset);
  }
  EXPECT_EQ(offsets, expected);

  // Tick 27 removes the entry yet still lists the item, so it is drawn once more at rest. With
  // nothing left to move, the timer stops.
  const BounceTick landed = bounce.Tick();
  EXPECT_TRUE(landed.StopTimer);
  EXPECT_EQ(landed.ItemsToDraw, std::vector<TDock*>{item});
  EXPECT_EQ(list.LaunchList.Find(*item), nullptr);
  EXPECT_FALSE(item->Launching);
}

TEST(LaunchBounceTest, ASecondStartWhileBouncingChangesNothing) {
  TDockList list;
  TDock* item = list.AppendItem(ItemKind::Normal);
  StartBounce(list.LaunchList, *item);
  LaunchBounce bounce(list.LaunchList);
  // Rising and hanging take 19 ticks, so the 20th is the first of the fall, with the offset at 12.
  // A restart would change the values compared below.
  for (int i = 0; i < 20; ++i)
    bounce.Tick();
  // Copied by value, because Find returns a pointer to the live entry and would show any change on
  // both sides.
  const TLaunchAnim before = *list.LaunchList.Find(*item);

  EXPECT_EQ(StartBounce(list.LaunchList, *item), std::nullopt);

  const TLaunchAnim* after = list.LaunchList.Find(*item);
  EXPECT_EQ(list.LaunchList.Count(), 1u);
  EXPECT_EQ(after->Offset, before.Offset);
  EXPECT_EQ(after->Phase, before.Phase);
  EXPECT_EQ(after->Count, before.Count);
}

TEST(LaunchBounceTest, StacksAndFoldersAreLeftToTheStackBounce) {
  TDockList list;
  TDock* stack = list.AppendItem(ItemKind::Normal);
  stack->IsStack = true;
  TDock* folder = list.AppendItem(ItemKind::Normal);
  folder->IsDirectory = true;
  TDock* program = list.AppendItem(ItemKind::Normal);
  EXPECT_EQ(StartBounce(list.LaunchList, *stack), BounceKind::Stack);
  EXPECT_EQ(StartBounce(list.LaunchList, *folder), BounceKind::Stack);
  LaunchBounce bounce(list.LaunchList);

  // Both entries are in the list, but neither belongs to this animation, so the tick stops the
  // timer as if the list were empty.
  const BounceTick idle = bounce.Tick();
  EXPECT_TRUE(idle.StopTimer);
  EXPECT_TRUE(idle.ItemsToDraw.empty());
  EXPECT_FALSE(idle.ClearCaptionFirst);
  EXPECT_FALSE(idle.DrawCaptionAndCommit);
  EXPECT_EQ(list.LaunchList.Find(*stack)->Offset, 0);

  StartBounce(list.LaunchList, *program);
  EXPECT_EQ(bounce.Tick().ItemsToDraw, std::vector<TDock*>{program});
  EXPECT_EQ(list.LaunchList.Find(*folder)->Offset, 0);
}

}  // namespace
}  // namespace qv
