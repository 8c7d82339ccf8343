/*
 * Exercises a doubly linked list of dock items: linking new ones, moving them, and freeing them
 * singly or all together. Items get one-letter captions, so a test can find an item by its letter
 * and compare the whole order with a short string. Freeing reaches beyond the links, and the tests
 * follow it into docklet numbering, the list's references to items, launch feedback, owned windows
 * and pictures, and the observer and listener calls. An invariant check catches damage that the
 * order string would not show, and the last test checks that check.
 */
#include "core/dock/item_list.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/dock/item_list_check.h"
#include "core/graphics/bitmap_portable.h"

namespace qv {
namespace {

// Appends one item per letter, captioned with that letter.
void Fill(TDockList& list, std::string_view captions) {
  for (char c : captions)
    list.AppendItem(ItemKind::Normal)->Caption = std::string(1, c);
}

// Follows Next alone, so a wrong Prev link does not show in the result; the invariant check covers
// that.
std::string Order(const TDockList& list) {
  std::string order;
  for (const TDock* item = list.First(); item != nullptr; item = item->Next)
    order += item->Caption;
  return order;
}

// The item captioned `caption`; null for '-'.
TDock* Item(const TDockList& list, char caption) {
  for (TDock* item = list.First(); item != nullptr; item = item->Next) {
    if (item->Caption == std::string(1, caption))
      return item;
  }
  return nullptr;
}

// Makes destruction visible: the destructor sets the caller's flag, which must therefore outlive
// the window.
class FakeMinimizedWindow : public MinimizedWindow {
 public:
  explicit FakeMinimizedWindow(bool& released) : released_(released) {}
  ~FakeMinimizedWindow() override { released_ = true; }

 private:
  bool& released_;
};

class RecordingObserver : public ItemListObserver {
 public:
  void DockletInstanceFreed(int32_t dockletIndex, int32_t dockletId) override {
    freed.emplace_back(dockletIndex, dockletId);
  }
  std::vector<std::pair<int32_t, int32_t>> freed;
};

TEST(ItemListTest, NewItemLinksAfterTheGivenItemOrAtTheFront) {
  struct Case {
    std::string_view initial;
    char after;  // '-' for none
    std::string_view expected;
  };
  const Case cases[] = {
      {"", '-', "n"},     {"ab", '-', "nab"},   {"ab", 'a', "anb"},
      {"ab", 'b', "abn"}, {"abc", 'b', "abnc"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.initial) + " after " + c.after);
    TDockList list;
    Fill(list, c.initial);
    // A null predecessor puts the new item at the front; with "ab" and 'a' it goes between the
    // two, giving "anb".
    TDock* item = list.NewItem(Item(list, c.after), ItemKind::Normal);
    item->Caption = "n";
    EXPECT_EQ(Order(list), c.expected);
    EXPECT_EQ(FirstBrokenInvariant(list), "");
  }
}

TEST(ItemListTest, FreeingTheFirstItemMakesItsSuccessorFirst) {
  TDockList list;
  Fill(list, "abc");
  list.FreeItem(Item(list, 'a'));
  EXPECT_EQ(list.First(), Item(list, 'b'));
  EXPECT_EQ(list.First()->Prev, nullptr);
  EXPECT_EQ(Order(list), "bc");
  EXPECT_EQ(FirstBrokenInvariant(list), "");
}

TEST(ItemListTest, FreeingTheOnlyAndTheLastItem) {
  TDockList list;
  Fill(list, "ab");
  // The tail goes first, so 'a' is then head and tail at once, and freeing it has to clear both
  // ends.
  list.FreeItem(Item(list, 'b'));
  EXPECT_EQ(list.Last(), Item(list, 'a'));
  EXPECT_EQ(list.Last()->Next, nullptr);
  list.FreeItem(Item(list, 'a'));
  EXPECT_EQ(list.First(), nullptr);
  EXPECT_EQ(list.Last(), nullptr);
  EXPECT_EQ(FirstBrokenInvariant(list), "");
}

TEST(ItemListTest, FreeingADockletInstanceRenumbersTheLaterOnesOfItsPlugin) {
  TDockList list;
  RecordingObserver observer;
  list.SetObserver(&observer);
  // Plug-in 0 has instances a, b, c; plug-in 1 has x, y, z.
  Fill(list, "axbycz");
  // Instance ids run from 0 without a gap within each plug-in, a rule the invariant check
  // enforces.
  const std::pair<char, int32_t> instances[] = {{'a', 0}, {'b', 1}, {'c', 2},
                                                {'x', 0}, {'y', 1}, {'z', 2}};
  for (auto [caption, id] : instances) {
    Item(list, caption)->DockletIndex = caption < 'x' ? 0 : 1;
    Item(list, caption)->DockletID = id;
  }

  // Plug-in 0 loses id 1, so 'c' drops from 2 to 1 while 'a', before the gap, stays 0. 'z' also
  // has id 2 but belongs to plug-in 1 and keeps it.
  list.FreeItem(Item(list, 'b'));

  EXPECT_EQ(Item(list, 'a')->DockletID, 0);
  EXPECT_EQ(Item(list, 'c')->DockletID, 1);
  EXPECT_EQ(Item(list, 'z')->DockletID, 2);
  EXPECT_EQ(observer.freed, (std::vector<std::pair<int32_t, int32_t>>{{0, 1}}));
  EXPECT_EQ(FirstBrokenInvariant(list), "");

  // Renumbering does not depend on an observer: with none set, 'y' and 'z' still move down to 0
  // and 1, and the record keeps its single entry.
  list.SetObserver(nullptr);
  list.FreeItem(Item(list, 'x'));
  EXPECT_EQ(Item(list, 'y')->DockletID, 0);
  EXPECT_EQ(Item(list, 'z')->DockletID, 1);
  EXPECT_EQ(observer.freed.size(), 1u);
  EXPECT_EQ(FirstBrokenInvariant(list), "");
}

TEST(ItemListTest, FreeItemClearsEveryReferenceToItAndNoOther) {
  // Pointers to members let one loop treat the eight references alike. A reference added to
  // ItemRefs is tested here only once it is listed too.
  TDock* ItemRefs::*const members[] = {
      &ItemRefs::HoverItem,  &ItemRefs::PressedItem,  &ItemRefs::DragItem, &ItemRefs::SlideItem,
      &ItemRefs::AddingItem, &ItemRefs::DeletingItem, &ItemRefs::GrowItem, &ItemRefs::MenuTarget};
  for (TDock* ItemRefs::*freedRef : members) {
    TDockList list;
    Fill(list, "ab");
    // All eight point at 'b' and then one at 'a', so a pass shows both that the one is cleared and
    // that the other seven are left alone.
    for (TDock* ItemRefs::*ref : members)
      list.Refs.*ref = Item(list, 'b');
    list.Refs.*freedRef = Item(list, 'a');

    list.FreeItem(Item(list, 'a'));

    for (TDock* ItemRefs::*ref : members) {
      EXPECT_EQ(list.Refs.*ref, ref == freedRef ? nullptr : Item(list, 'b'));
    }
    EXPECT_EQ(FirstBrokenInvariant(list), "");
  }
}

TEST(ItemListTest, FreeItemStopsTheBounceAndReleasesWhatTheItemHolds) {
  TDockList list;
  Fill(list, "abc");
  TDock* item = Item(list, 'b');
  bool released = false;
  item->MinMaxWindow = std::make_unique<FakeMinimizedWindow>(released);
  item->Image = NewBlankBitmap(4, 4);
  // Two items bounce, so the count of 1 afterwards shows that one feedback ended and the other
  // went on.
  list.LaunchList.StartLaunchFeedback(*item);
  list.LaunchList.StartLaunchFeedback(*Item(list, 'c'));

  list.FreeItem(item);

  // From here item points at freed memory and must not be used; the flag is a separate variable
  // and can still be read.
  EXPECT_TRUE(released);
  EXPECT_EQ(list.LaunchList.Count(), 1u);
  EXPECT_EQ(Order(list), "ac");
  EXPECT_EQ(FirstBrokenInvariant(list), "");
}

TEST(ItemListTest, FreeAllItemsEmptiesTheListWithoutTellingPlugins) {
  TDockList list;
  RecordingObserver observer;
  list.SetObserver(&observer);
  Fill(list, "abc");
  bool released = false;
  Item(list, 'a')->MinMaxWindow = std::make_unique<FakeMinimizedWindow>(released);
  // Id 0 for the sole instance satisfies the rule against gaps, and IsStack below permits 'c' to
  // have stack entries, so neither breaks an invariant before the list is emptied.
  Item(list, 'b')->DockletIndex = 0;
  Item(list, 'b')->DockletID = 0;
  Item(list, 'c')->IsStack = true;
  Item(list, 'c')->StackItems.emplace_back().Image = NewBlankBitmap(2, 2);
  list.LaunchList.StartLaunchFeedback(*Item(list, 'c'));
  list.Refs.HoverItem = Item(list, 'b');

  list.FreeAllItems();

  EXPECT_EQ(list.First(), nullptr);
  EXPECT_EQ(list.Count(), 0u);
  EXPECT_EQ(list.LaunchList.Count(), 0u);
  EXPECT_EQ(list.Refs.HoverItem, nullptr);
  EXPECT_TRUE(released);
  EXPECT_TRUE(observer.freed.empty());
  EXPECT_EQ(FirstBrokenInvariant(list), "");
}

// Records each item it is told of, reading the item and the picture it
// owns: both must still be whole.
class RecordingFreeListener : public ItemFreeListener {
 public:
  // A single bad item leaves whole false for good, so one check after the run covers every item
  // told of. The width 4 matches the bitmaps the test gives its items.
  void ItemFreeing(const TDock& item) override {
    freed += item.Caption;
    whole = whole && item.Image != nullptr && item.Image->Width() == 4;
  }
  std::string freed;
  bool whole = true;
};

TEST(ItemListTest, EveryWayOfFreeingItemsTellsTheFreeListenerFirst) {
  const struct {
    const char* name;
    void (*free)(TDockList& list);
    std::string_view freed;
    std::string_view left;
  } cases[] = {
      {"FreeItem", [](TDockList& list) { list.FreeItem(Item(list, 'b')); }, "b", "ac"},
      {"FreeAllItems", [](TDockList& list) { list.FreeAllItems(); }, "abc", ""},
  };
  for (const auto& c : cases) {
    // Declared before the list so that it is destroyed after it: the list's destructor still
    // reports what is left, such as 'a' and 'c' in the first row.
    RecordingFreeListener listener;
    TDockList list;
    Fill(list, "abc");
    for (TDock* item = list.First(); item != nullptr; item = item->Next)
      item->Image = NewBlankBitmap(4, 4);
    list.SetFreeListener(&listener);
    c.free(list);
    EXPECT_EQ(listener.freed, c.freed) << c.name;
    EXPECT_TRUE(listener.whole) << c.name;
    EXPECT_EQ(Order(list), c.left) << c.name;
  }
  // The list's own end frees what is left.
  RecordingFreeListener listener;
  {
    TDockList list;
    Fill(list, "xy");
    for (TDock* item = list.First(); item != nullptr; item = item->Next)
      item->Image = NewBlankBitmap(4, 4);
    list.SetFreeListener(&listener);
  }
  EXPECT_EQ(listener.freed, "xy");
  EXPECT_TRUE(listener.whole);
}

TEST(ItemListTest, MovingTheLastItemBeforeTheFirstMakesItFirst) {
  TDockList list;
  Fill(list, "abc");
  TDock* last = Item(list, 'c');
  TDock* oldFirst = Item(list, 'a');
  ASSERT_TRUE(list.MoveItem(last, oldFirst, Placement::Before));
  EXPECT_EQ(list.First(), last);
  EXPECT_EQ(last->Prev, nullptr);
  EXPECT_EQ(last->Next, oldFirst);
  EXPECT_EQ(oldFirst->Prev, last);
  EXPECT_EQ(list.Last(), Item(list, 'b'));
  EXPECT_EQ(FirstBrokenInvariant(list), "");
}

TEST(ItemListTest, MoveItemLinksNextToTheTarget) {
  struct Case {
    char item;
    Placement placement;
    char target;
    std::string_view expected;
  };
  // The rows cover both directions, both ends and neighbours. In the last two the item already
  // stands where it is sent, which still counts as a successful move and leaves "abcd".
  const Case cases[] = {
      {'d', Placement::Before, 'a', "dabc"}, {'d', Placement::After, 'a', "adbc"},
      {'a', Placement::After, 'd', "bcda"},  {'a', Placement::Before, 'd', "bcad"},
      {'b', Placement::After, 'c', "acbd"},  {'c', Placement::Before, 'b', "acbd"},
      {'a', Placement::After, 'b', "bacd"},  {'c', Placement::After, 'd', "abdc"},
      {'b', Placement::After, 'a', "abcd"},  {'a', Placement::Before, 'b', "abcd"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(1, c.item) +
                 (c.placement == Placement::After ? " after " : " before ") + c.target);
    TDockList list;
    Fill(list, "abcd");
    EXPECT_TRUE(list.MoveItem(Item(list, c.item), Item(list, c.target), c.placement));
    EXPECT_EQ(Order(list), c.expected);
    EXPECT_EQ(FirstBrokenInvariant(list), "");
  }
}

TEST(ItemListTest, MoveItemRefusesTheSameOrAMissingItem) {
  // An item cannot be placed next to itself, and '-' gives a null item or target. Each pair is
  // tried with both placements, and a refusal must leave the order untouched.
  const std::pair<char, char> cases[] = {{'a', 'a'}, {'c', 'c'}, {'-', 'a'}, {'a', '-'}};
  for (auto [item, target] : cases) {
    for (Placement placement : {Placement::Before, Placement::After}) {
      TDockList list;
      Fill(list, "abc");
      EXPECT_FALSE(list.MoveItem(Item(list, item), Item(list, target), placement));
      EXPECT_EQ(Order(list), "abc");
      EXPECT_EQ(FirstBrokenInvariant(list), "");
    }
  }
}

// The checker guards every other test here, so it must see each kind of damage.
TEST(ItemListTest, InvariantCheckSeesBrokenRules) {
  TDock outsider;
  // Each row breaks one rule. The docklet row gives the only instance of plug-in 3 the id 1, so id
  // 0 is missing; the "stray entries" row adds a stack entry to an item not marked as a stack.
  const std::pair<std::string_view, void (*)(TDockList&, TDock&)> cases[] = {
      {"links", [](TDockList& list, TDock&) { Item(list, 'c')->Prev = Item(list, 'a'); }},
      {"launching", [](TDockList& list, TDock&) { Item(list, 'b')->Launching = true; }},
      {"docklet gap",
       [](TDockList& list, TDock&) {
         Item(list, 'a')->DockletIndex = 3;
         Item(list, 'a')->DockletID = 1;
       }},
      {"stray entries",
       [](TDockList& list, TDock&) { Item(list, 'a')->StackItems.emplace_back(); }},
      {"no picture", [](TDockList& list, TDock&) { Item(list, 'b')->ReflectionImage.reset(); }},
      {"outside ref", [](TDockList& list, TDock& other) { list.Refs.DragItem = &other; }},
  };
  for (auto [name, breakRule] : cases) {
    SCOPED_TRACE(name);
    TDockList list;
    Fill(list, "abc");
    // The list must pass before the damage, or the failure below would prove nothing.
    ASSERT_TRUE(CheckInvariants(list));
    breakRule(list, outsider);
    EXPECT_FALSE(CheckInvariants(list));
  }
}

}  // namespace
}  // namespace qv
