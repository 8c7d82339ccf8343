/*
 * Checks the bookkeeping behind the launch bounce, where an item's Launching flag and its record
 * in the LaunchList have to agree. Items are created through a TDockList, then started, stopped or
 * cleared, and both sides are examined. FirstBrokenInvariant adds a consistency check of the whole
 * list after the changes.
 */
#include "core/dock/launch_list.h"

#include <gtest/gtest.h>

#include "core/dock/item_list.h"
#include "core/dock/item_list_check.h"

namespace qv {
namespace {

TEST(LaunchListTest, StartAddsOneZeroedRecord) {
  TDockList list;
  TDock* item = list.AppendItem(ItemKind::Normal);
  ASSERT_TRUE(list.LaunchList.StartLaunchFeedback(*item));
  EXPECT_TRUE(item->Launching);
  const TLaunchAnim* record = list.LaunchList.Find(*item);
  // ASSERT rather than EXPECT, since the lines below dereference the record.
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->Item, item);
  EXPECT_EQ(record->Offset, 0);
  EXPECT_EQ(record->Phase, 0);
  EXPECT_EQ(record->Count, 0);
  EXPECT_EQ(FirstBrokenInvariant(list), "");
}

TEST(LaunchListTest, ASecondStartWhileBouncingChangesNothing) {
  TDockList list;
  TDock* item = list.AppendItem(ItemKind::Normal);
  list.LaunchList.StartLaunchFeedback(*item);
  TLaunchAnim* record = list.LaunchList.Find(*item);
  // Values unlike the zeroes of a new record, so a second start that reset it would show up below.
  record->Offset = 7;
  record->Phase = 2;
  record->Count = 3;

  EXPECT_FALSE(list.LaunchList.StartLaunchFeedback(*item));

  EXPECT_EQ(list.LaunchList.Count(), 1u);
  EXPECT_EQ(list.LaunchList.Find(*item), record);
  EXPECT_EQ(record->Offset, 7);
  EXPECT_EQ(record->Phase, 2);
  EXPECT_EQ(record->Count, 3);
  EXPECT_EQ(FirstBrokenInvariant(list), "");
}

TEST(LaunchListTest, StopRemovesOnlyThatItemsRecord) {
  TDockList list;
  TDock* a = list.AppendItem(ItemKind::Normal);
  TDock* b = list.AppendItem(ItemKind::Normal);
  TDock* idle = list.AppendItem(ItemKind::Normal);
  list.LaunchList.StartLaunchFeedback(*a);
  list.LaunchList.StartLaunchFeedback(*b);

  list.LaunchList.StopLaunchFeedback(*a);
  // idle was not bouncing: stopping it must do nothing and leave b's record in place.
  list.LaunchList.StopLaunchFeedback(*idle);

  EXPECT_FALSE(a->Launching);
  EXPECT_EQ(list.LaunchList.Find(*a), nullptr);
  EXPECT_NE(list.LaunchList.Find(*b), nullptr);
  EXPECT_EQ(list.LaunchList.Count(), 1u);
  EXPECT_EQ(FirstBrokenInvariant(list), "");
  // A stopped item may bounce again.
  EXPECT_TRUE(list.LaunchList.StartLaunchFeedback(*a));
}

TEST(LaunchListTest, ClearStopsEveryBounce) {
  TDockList list;
  TDock* a = list.AppendItem(ItemKind::Normal);
  TDock* b = list.AppendItem(ItemKind::Normal);
  list.LaunchList.StartLaunchFeedback(*a);
  list.LaunchList.StartLaunchFeedback(*b);

  list.LaunchList.Clear();

  // Emptying the list is not enough. The flags must drop too, because DecideClick ignores a click
  // on a plain item that still has Launching set.
  EXPECT_FALSE(a->Launching);
  EXPECT_FALSE(b->Launching);
  EXPECT_EQ(list.LaunchList.begin(), list.LaunchList.end());
  EXPECT_EQ(FirstBrokenInvariant(list), "");
}

}  // namespace
}  // namespace qv
