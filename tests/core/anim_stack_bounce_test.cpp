#include "core/anim/stack_bounce.h"

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "core/dock/item_list.h"

#include "tests/core/support/sequences.h"

namespace qv {
namespace {

using test::Concat;
using test::Ramp;

// The offset after each tick while the record lives; the last tick removes it.
const std::vector<int32_t>& StackOffsets() {
  static const std::vector<int32_t> offsets = Concat({
      Ramp(1, 24, 1),
      {24},          // up 24
      {24, 24, 24},  // hold 2
      Ramp(22, 0, -2),
      {0},  // down by 2
      Ramp(1, 12, 1),
      {12},          // up 12
      {12, 12, 12},  // hold 2
      Ramp(10, 0, -2),
      {0},  // down
      Ramp(1, 12, 1),
      {12},             // up 12
      Ramp(10, 0, -2),  // down; the next tick ends the bounce
  });
  return offsets;
}

TDock* AppendStack(TDockList& list) {
  TDock* item = list.AppendItem(ItemKind::Normal);
  item->IsStack = true;
  return item;
}

int32_t OffsetOf(TDockList& list, const TDock* item) {
  const TLaunchAnim* record = list.LaunchList.Find(*item);
  return record != nullptr ? record->Offset : -1;
}

TEST(StackBounceTest, JumpsTwentyFourThenBouncesTwiceTwelveHigh) {
  TDockList list;
  TDock* stack = AppendStack(list);
  ASSERT_EQ(StartBounce(list.LaunchList, *stack), BounceKind::Stack);
  StackBounce bounce(list.LaunchList);

  std::vector<int32_t> offsets;
  for (size_t i = 0; i < StackOffsets().size(); ++i) {
    const BounceTick tick = bounce.Tick();
    EXPECT_FALSE(tick.StopTimer);
    EXPECT_TRUE(tick.ClearCaptionFirst);
    EXPECT_EQ(tick.ItemsToDraw, std::vector<TDock*>{stack});
    offsets.push_back(OffsetOf(list, stack));
  }
  EXPECT_EQ(offsets, StackOffsets());

  const BounceTick last = bounce.Tick();
  EXPECT_TRUE(last.StopTimer);
  EXPECT_TRUE(last.DrawCaptionAndCommit);
  EXPECT_EQ(last.ItemsToDraw, std::vector<TDock*>{stack});
  EXPECT_FALSE(stack->Launching);
}

// Two stacks end in the same tick while a third, started later, goes on: each
// record is stepped exactly once per tick, last record first.
TEST(StackBounceTest, StacksBouncingTogetherAllFinish) {
  TDockList list;
  TDock* a = AppendStack(list);
  TDock* b = AppendStack(list);
  TDock* c = AppendStack(list);
  TDock* program = list.AppendItem(ItemKind::Normal);
  StackBounce bounce(list.LaunchList);
  StartBounce(list.LaunchList, *a);
  StartBounce(list.LaunchList, *program);
  StartBounce(list.LaunchList, *b);
  constexpr size_t kLag = 5;
  for (size_t i = 0; i < kLag; ++i)
    bounce.Tick();
  StartBounce(list.LaunchList, *c);

  const std::vector<int32_t>& expected = StackOffsets();
  for (size_t i = kLag; i < expected.size(); ++i) {
    const BounceTick tick = bounce.Tick();
    EXPECT_EQ(tick.ItemsToDraw, (std::vector<TDock*>{c, b, a}));
    ASSERT_EQ(OffsetOf(list, a), expected[i]);
    ASSERT_EQ(OffsetOf(list, b), expected[i]);
    ASSERT_EQ(OffsetOf(list, c), expected[i - kLag]);
  }
  const BounceTick together = bounce.Tick();
  EXPECT_EQ(together.ItemsToDraw, (std::vector<TDock*>{c, b, a}));
  EXPECT_FALSE(together.StopTimer);
  EXPECT_FALSE(a->Launching);
  EXPECT_FALSE(b->Launching);
  EXPECT_EQ(OffsetOf(list, c), expected[expected.size() - kLag]);

  size_t ticks = 0;
  while (c->Launching && ticks < expected.size()) {
    EXPECT_EQ(bounce.Tick().StopTimer, !c->Launching);
    ++ticks;
  }
  EXPECT_EQ(ticks, kLag);
  EXPECT_FALSE(c->Launching);
  EXPECT_TRUE(program->Launching);  // the launch bounce's record is untouched
  EXPECT_EQ(list.LaunchList.Find(*program)->Offset, 0);
}

}  // namespace
}  // namespace qv
