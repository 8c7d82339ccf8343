#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "core/dock/item_list.h"
#include "core/stacks/grid_layout.h"
#include "core/stacks/stack_hit_map.h"
#include "core/stacks/stack_queue.h"
#include "core/stacks/stack_window_anim.h"
#include "core/stacks/stack_window_entries.h"
#include "core/stacks/stack_window_setup.h"

namespace qv {

// The core only passes stack windows around; this stand-in has what the
// dock's side of the flow looks at.
class TfrmStack {
 public:
  explicit TfrmStack(int32_t steps) : Anim(steps) {}
  StackAnimation Anim;
  StackEntryRefs Refs;
};

namespace {

// Ticks the window's running animation until it stops; the number of ticks.
int RunShow(TfrmStack& w) {
  int ticks = 0;
  while (w.Anim.TickShow() == ShowTick::Stepped)
    ++ticks;
  return ticks + 1;
}

class StackFlow : public ::testing::Test {
 protected:
  StackFlow() {
    item = list.AppendItem(ItemKind::Normal);
    item->IsStack = true;
    for (const char* name : {"a.txt", "b.txt", "c.txt"}) {
      TStack entry;
      entry.Caption = name;
      entry.Cmd = std::string("C:\\s\\") + name;
      entry.Arguments = "-x";
      item->StackItems.push_back(std::move(entry));
    }
  }

  // A click on the dock item, as the dock window toggles it.
  TfrmStack& OpenWindow() {
    windows.push_back(std::make_unique<TfrmStack>(8));
    TfrmStack& w = *windows.back();
    item->StackOpen = true;
    item->StackWindow = &w;
    w.Anim.Open();
    return w;
  }
  void CloseWindow(TfrmStack& w) {
    ASSERT_TRUE(w.Anim.Close());
    item->StackOpen = false;
    queue.Watch(*item, w);
  }
  // The dock's watch tick: the finished windows go, each starting its own
  // launch.
  std::vector<StackLaunch> SpyTick() {
    std::vector<StackLaunch> started;
    for (const QueuedStack& q :
         queue.TakeFinished([](const TfrmStack& w) { return w.Anim.Busy(); })) {
      ForgetStackWindow(*q.Item, *q.Window);
      if (q.Window->Refs.LaunchEntry)
        started.push_back(*q.Window->Refs.LaunchEntry);
    }
    return started;
  }

  TDockList list;
  TDock* item = nullptr;
  TStackQueue queue;
  std::vector<std::unique_ptr<TfrmStack>> windows;
};

TEST_F(StackFlow, ShowsInTStepsThenHidesBackToNothing) {
  TfrmStack& w = OpenWindow();
  EXPECT_TRUE(w.Anim.Busy());
  EXPECT_EQ(RunShow(w), 9);  // eight steps, then the tick that finds it open
  EXPECT_EQ(w.Anim.Phase(), StackPhase::Shown);
  EXPECT_FALSE(w.Anim.Busy());
  CloseWindow(w);
  int ticks = 0;
  while (w.Anim.TickHide() == HideTick::Stepped)
    ++ticks;
  EXPECT_EQ(ticks, 8);
  EXPECT_EQ(w.Anim.Phase(), StackPhase::Hidden);
  EXPECT_TRUE(SpyTick().empty());
  EXPECT_EQ(item->StackWindow, nullptr);
  EXPECT_TRUE(queue.Empty());
}

TEST_F(StackFlow, CloseDuringOpeningWaitsUntilShown) {
  TfrmStack& w = OpenWindow();
  w.Anim.TickShow();
  w.Anim.CloseWhenShown();
  for (int i = 0; i < 7; ++i)
    EXPECT_EQ(w.Anim.TickShow(), ShowTick::Stepped);
  EXPECT_EQ(w.Anim.TickShow(), ShowTick::ShownThenClose);
}

// A click on the item while its window hides opens a second window. The
// first one, once hidden, is the one freed and starts its own launch; the
// item keeps the new window.
TEST_F(StackFlow, ClickDuringHidingKeepsTheNewWindow) {
  TfrmStack& first = OpenWindow();
  RunShow(first);
  first.Refs.LaunchEntry = LaunchOf(item->StackItems.back());
  CloseWindow(first);
  first.Anim.TickHide();
  first.Anim.TickHide();

  TfrmStack& second = OpenWindow();
  EXPECT_TRUE(SpyTick().empty());  // both still moving
  while (first.Anim.TickHide() == HideTick::Stepped) {
  }
  second.Anim.TickShow();

  const std::vector<StackLaunch> started = SpyTick();
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(started[0].Cmd, "C:\\s\\c.txt");
  EXPECT_EQ(item->StackWindow, &second);
  EXPECT_TRUE(item->StackOpen);
  EXPECT_FALSE(queue.Holds(first));
}

// The folder changed while the window hid: the entries were refilled, and
// the click still starts what was clicked.
TEST_F(StackFlow, LaunchSurvivesARefill) {
  TfrmStack& w = OpenWindow();
  RunShow(w);
  w.Refs.LaunchEntry = LaunchOf(item->StackItems.front());
  CloseWindow(w);
  for (const TStack& entry : item->StackItems)
    w.Refs.Forget(entry);
  item->StackItems.clear();
  while (w.Anim.TickHide() == HideTick::Stepped) {
  }
  const std::vector<StackLaunch> started = SpyTick();
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(started[0].Cmd, "C:\\s\\a.txt");
  EXPECT_EQ(started[0].Arguments, "-x");
}

TEST_F(StackFlow, DeletingTheItemTakesEveryWindowOfIt) {
  TDock* other = list.AppendItem(ItemKind::Normal);
  other->IsStack = true;
  TfrmStack& a = OpenWindow();
  CloseWindow(a);
  TfrmStack& b = OpenWindow();
  CloseWindow(b);
  TfrmStack otherWindow(8);
  otherWindow.Anim.Open();
  otherWindow.Anim.Close();
  queue.Watch(*other, otherWindow);
  queue.Watch(*item, b);  // queued once only

  const std::vector<QueuedStack> taken = queue.TakeItem(*item);
  EXPECT_EQ(taken, (std::vector<QueuedStack>{{item, &b}, {item, &a}}));
  EXPECT_FALSE(queue.Holds(*item));
  EXPECT_TRUE(queue.Holds(*other));
}

// Each field that names an entry lets go of it before the entry is freed,
// and the timers that serve it are named to be stopped.
TEST(StackEntryRefs, ForgetClearsEveryReferenceToTheEntry) {
  TStack a, b;
  struct Case {
    TStack* StackEntryRefs::*field;
    StackEntryTimer timers;
  } cases[] = {
      {&StackEntryRefs::PressedEntry, StackEntryTimer::PreviewWait},
      {&StackEntryRefs::MenuEntry, StackEntryTimer::None},
      {&StackEntryRefs::HotEntry, StackEntryTimer::HotMove | StackEntryTimer::HotShow},
      {&StackEntryRefs::CaptionEntry, StackEntryTimer::HotText},
  };
  for (const Case& c : cases) {
    StackEntryRefs refs;
    refs.PressedEntry = refs.MenuEntry = refs.HotEntry = refs.CaptionEntry = &b;
    refs.*c.field = &a;
    EXPECT_EQ(refs.Forget(a), c.timers);
    EXPECT_EQ(refs.*c.field, nullptr);
    EXPECT_EQ(refs.Forget(a), StackEntryTimer::None);
    EXPECT_EQ(refs.PressedEntry == &b, c.field != &StackEntryRefs::PressedEntry);
  }
}

// Options changed while a stack is open: the window goes on with the steps
// and fade table it was made with.
TEST(StackWindowSetup, WindowKeepsTheOptionsItWasMadeWith) {
  DockOptions options;
  options.StackGridStep = 11;
  options.GridFadeTable.assign(12, 140);
  options.MaxStacksIcon = 10;
  TDock item;
  item.IsStack = true;
  item.StackShow = 2;
  const StackWindowSetup setup = CopyStackSetup(item, options, 48);
  options.StackGridStep = 200;
  options.GridFadeTable.assign(201, 9);

  StackAnimation anim(StepsOf(setup, StackView::Grid));
  anim.Open();
  int ticks = 0;
  while (anim.TickShow() == ShowTick::Stepped) {
    ++ticks;
    EXPECT_EQ(GridPanelOpacity(setup.GridFadeTable.data(),
                               static_cast<int32_t>(setup.GridFadeTable.size()), anim.Step(), 255),
              140);
  }
  EXPECT_EQ(ticks, 11);
  // A step the table does not reach reads its last entry.
  EXPECT_EQ(GridPanelOpacity(setup.GridFadeTable.data(), 12, 400, 255), 140);
  EXPECT_EQ(GridPanelOpacity(setup.GridFadeTable.data(), 12, 3, 50), 50);
}

TEST(StackWindowOpacity, ActiveFadesInDimmedStaysFixed) {
  EXPECT_EQ(StackEntryOpacity(0, 8, 100, 255), 100);
  EXPECT_EQ(StackEntryOpacity(4, 8, 100, 255), 178);  // 177.5, halves to even
  EXPECT_EQ(StackEntryOpacity(8, 8, 100, 255), 255);
  EXPECT_EQ(StackEntryOpacity(99, 8, 100, 255), 255);
  EXPECT_EQ(StackEntryOpacity(8, 8, 100, 50), 50);
}

TEST(StackActivation, OneActiveTheOthersDimmed) {
  TDockList list;
  TfrmStack w1(8), w2(8), w3(8);
  TfrmStack* windows[] = {&w1, &w2, &w3};
  TDock* items[3];
  for (int i = 0; i < 3; ++i) {
    items[i] = list.AppendItem(ItemKind::Normal);
    items[i]->IsStack = true;
    items[i]->StackOpen = i != 1;
    items[i]->StackWindow = windows[i];
  }
  StackActivation a = ActivateStacks(list.First(), items[2]);
  ASSERT_EQ(a.Alphas.size(), 2u);
  EXPECT_EQ(a.Alphas[0].Item, items[0]);
  EXPECT_EQ(a.Alphas[0].Alpha, kDimmedStackAlpha);
  EXPECT_EQ(a.Alphas[1].Item, items[2]);
  EXPECT_EQ(a.Alphas[1].Alpha, kActiveStackAlpha);
  EXPECT_EQ(a.Foreground, items[2]);

  a = ActivateStacks(list.First(), nullptr);
  ASSERT_EQ(a.Alphas.size(), 1u);
  EXPECT_EQ(a.Alphas[0].Item, items[0]);
  EXPECT_EQ(a.Foreground, items[0]);
  EXPECT_TRUE(AnyStackOpen(list.First()));
}

// Soft edges and shadows count as the entry's own: a pixel names exactly
// one entry or none, never a blend that reads as a neighbour's index.
TEST(StackHitMap, StampsAreExactWhateverTheEdge) {
  std::vector<uint8_t> alpha(10 * 10, 0);
  for (int y = 2; y < 8; ++y) {
    for (int x = 2; x < 8; ++x)
      alpha[y * 10 + x] = (x == 2 || x == 7 || y == 2 || y == 7) ? 40 : 255;
  }
  TStackHitMap map;
  map.Reset(60, 60);
  struct Case {
    Rect target;
    float angle;
    uint8_t index;
  } cases[] = {{{5, 5, 25, 25}, 0, 1}, {{15, 5, 35, 25}, 7.5f, 2}, {{10, 20, 50, 60}, 14, 3}};
  for (const Case& c : cases) {
    TStackHitMap::Stamp s{alpha.data(),
                          10,
                          10,
                          c.target,
                          c.angle,
                          (c.target.Left + c.target.Right) / 2.0f,
                          (c.target.Top + c.target.Bottom) / 2.0f};
    map.Put(s, c.index);
  }
  for (int y = 0; y < 60; ++y) {
    for (int x = 0; x < 60; ++x)
      ASSERT_LE(map.At(x, y), 3) << x << "," << y;
  }
  EXPECT_EQ(map.At(9, 9), 1);    // the faint edge of the first
  EXPECT_EQ(map.At(6, 6), 0);    // its transparent border
  EXPECT_EQ(map.At(25, 15), 2);  // the second lies over the first
  EXPECT_EQ(map.At(30, 40), 3);
  EXPECT_EQ(map.At(-1, 5), 0);
  EXPECT_EQ(EntryOfHit(0, 3), -1);
  EXPECT_EQ(EntryOfHit(3, 3), 2);
  EXPECT_EQ(EntryOfHit(4, 3), -1);
}

}  // namespace
}  // namespace qv
