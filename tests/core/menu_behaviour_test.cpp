/*
 * Drives a popup menu through hovering, clicking, focus changes and hiding, without real windows
 * or real time. FakeMenuPlatform supplies a window for each list, and a test raises input through
 * that window's Events, moves the clock with Advance, and then reads back what was drawn, shown
 * and played. The owner's callbacks append to one events vector, so the tests can check their
 * order as well as their number. Tests that look at the result of a single action clear the
 * recorded events or sounds just before it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/menu/popup_menu.h"
#include "support/fake_menu_platform.h"

namespace qv {
namespace {

using test::FakeListWindow;
using test::FakeMenuPlatform;

// Root: "Open" (with a handler), "-", "More" (a sub-list of two), "Plain".
struct Fixture {
  // Declared before the menu, which is built on it: members are destroyed in reverse order, so the
  // menu goes first and the platform outlives it.
  FakeMenuPlatform platform;
  std::unique_ptr<TXPopupMenu> menu = std::make_unique<TXPopupMenu>(platform);
  TXMenuItems& root = menu->Items();
  // Entries are added in declaration order, which fixes their indices: Open 0, separator 1, More
  // 2, Plain 3. The tests use these as row numbers. The references hold until a list is cleared or
  // the menu is freed.
  TXMenuItem& open = Entry(root, "Open");
  TXMenuItem& separator = Entry(root, "-");
  TXMenuItem& more = Entry(root, "More");
  TXMenuItem& plain = Entry(root, "Plain");
  TXMenuItem& first = Entry(more.SubItems(), "First");
  TXMenuItem& second = Entry(more.SubItems(), "Second");
  std::vector<std::string> events;

  Fixture() {
    // These handlers capture this, so a Fixture has to stay where it was constructed.
    open.OnClick = [this](TXMenuItem&) { events.push_back("click Open"); };
    menu->OnPopup = [this](TXPopupMenu&) { events.push_back("popup"); };
    menu->OnShowItems = [this](TXPopupMenu&, TXMenuItems& l) {
      events.push_back("show " + Name(l));
    };
    menu->OnHideItems = [this](TXPopupMenu&, TXMenuItems& l) {
      events.push_back("hide " + Name(l));
    };
  }

  static TXMenuItem& Entry(TXMenuItems& list, const char* caption) {
    TXMenuItem& e = list.Add();
    e.SetCaption(caption);
    return e;
  }
  std::string Name(const TXMenuItems& l) const { return l.ParentItem() ? "sub" : "root"; }
  FakeListWindow& Window(const TXMenuItems& l) { return platform.WindowOf(l); }
  // The centre of an entry in its list's coordinates.
  void HoverOn(TXMenuItem& e) {
    const Rect box = Window(*e.Parent()).Look.Rows[e.Index()].Box;
    Window(*e.Parent()).Events.Hover(box.Left + 5, box.Top + box.Height() / 2);
  }
  // A press alone counts as the click. e is read before the event is raised and not afterwards,
  // because its handler may free it.
  void ClickOn(TXMenuItem& e) {
    const Rect box = Window(*e.Parent()).Look.Rows[e.Index()].Box;
    Window(*e.Parent()).Events.Press(box.Left + 5, box.Top + box.Height() / 2);
  }
  void OpenMore() {
    HoverOn(more);
    // The sub-list opens 300 ms after the hover. The same step also completes a fade started by
    // Popup, which takes 90 ms. A failed ASSERT leaves just this helper, not the calling test.
    platform.Advance(300);
    ASSERT_TRUE(more.SubItems().Shown());
  }
};

TEST(MenuBehaviourTest, FadesInOverThreeTicksOfThirtyMilliseconds) {
  Fixture f;
  f.menu->Popup(100, 100);
  FakeListWindow& w = f.Window(f.root);
  EXPECT_TRUE(w.Visible);
  EXPECT_EQ(f.events, (std::vector<std::string>{"popup", "show root"}));
  EXPECT_EQ(f.platform.Sounds, std::vector<std::string>{"OnPopupMenu"});
  EXPECT_EQ(w.Look.FadeStep, 0);
  EXPECT_EQ(w.Pushes, 1);
  // Stepping 29 ms and then 1 ms pins the tick to exactly 30 ms. The first drawing at step 0
  // already counted one background, hence 1 + step. RowsDrawn stays at four because a full redraw
  // starts that record afresh.
  for (int step = 1; step <= 3; ++step) {
    f.platform.Advance(29);
    EXPECT_EQ(w.Look.FadeStep, step - 1);
    f.platform.Advance(1);
    EXPECT_EQ(w.Look.FadeStep, step);
    EXPECT_EQ(w.Backgrounds, 1 + step);  // every tick redraws everything
    EXPECT_EQ(w.RowsDrawn.size(), 4u);
  }
  EXPECT_FALSE(w.Running(MenuTimer::Fade));
}

TEST(MenuBehaviourTest, HoverHighlightsAndOpensTheSubMenuAfterItsDelay) {
  Fixture f;
  f.menu->Popup(100, 100);
  // Lets the three fade ticks finish, so that their pushes and redraws are not mixed with those
  // caused by hovering.
  f.platform.Advance(90);
  FakeListWindow& w = f.Window(f.root);
  const int pushes = w.Pushes;

  f.HoverOn(f.open);
  EXPECT_TRUE(w.Look.Rows[0].Highlighted);
  EXPECT_EQ(w.Pushes, pushes + 1);
  EXPECT_FALSE(w.Running(MenuTimer::SubMenu));  // no sub-items
  f.HoverOn(f.open);                            // the same entry again: nothing
  EXPECT_EQ(w.Pushes, pushes + 1);

  w.RowsDrawn.clear();
  f.HoverOn(f.more);
  EXPECT_EQ(w.RowsDrawn, (std::vector<int32_t>{0, 2}));  // only the old and the new entry
  f.platform.Advance(299);
  EXPECT_FALSE(f.more.SubItems().Shown());
  f.platform.Advance(1);
  EXPECT_TRUE(f.more.SubItems().Shown());
  // The timer fires once and stops; otherwise it would go on trying to open a list that is already
  // shown.
  EXPECT_FALSE(w.Running(MenuTimer::SubMenu));
  EXPECT_EQ(f.events.back(), "show sub");

  // Another entry closes the sub-list, which tells the owner.
  f.platform.Sounds.clear();
  f.HoverOn(f.plain);
  EXPECT_FALSE(f.more.SubItems().Shown());
  EXPECT_EQ(f.events.back(), "hide sub");
  EXPECT_EQ(f.platform.Sounds, std::vector<std::string>{"OnHidePopupMenu"});

  // Off every entry: no highlight.
  w.Events.Hover(1, 1);
  // The point (1, 1) misses the rows because their boxes begin at x = 4.
  for (const MenuRowLook& row : w.Look.Rows) {
    EXPECT_FALSE(row.Highlighted);
  }
}

TEST(MenuBehaviourTest, LeavingOntoTheOpenSubMenuKeepsItAnywhereElseClosesIt) {
  struct Case {
    bool ontoSubMenu;
    bool subShownAfter;
  };
  for (Case c : {Case{true, true}, Case{false, false}}) {
    Fixture f;
    f.menu->Popup(100, 100);
    f.OpenMore();
    // Has to be set before Leave, which consults the pointer's position while it runs. Onto the
    // sub-list, More stays highlighted as its opener; anywhere else both the highlight and the
    // sub-list go, but the root remains.
    f.platform.UnderPointer = c.ontoSubMenu ? &f.more.SubItems() : nullptr;
    f.Window(f.root).Events.Leave();
    EXPECT_EQ(f.more.SubItems().Shown(), c.subShownAfter);
    EXPECT_EQ(f.Window(f.root).Look.Rows[2].Highlighted, c.subShownAfter);
    EXPECT_TRUE(f.root.Shown());
  }
}

TEST(MenuBehaviourTest, ClicksCloseTheMenuUnlessTheyOnlyOpenASubMenu) {
  struct Case {
    const char* entry;
    bool autoCheck;
    bool closes;
    bool checkedAfter;
  };
  const Case cases[] = {
      {"Open", false, true, false},   // a handler
      {"Plain", true, true, true},    // no sub-items
      {"-", false, true, false},      // a separator is an entry without sub-items
      {"More", false, false, false},  // only opens its sub-list
      {"More", true, false, true},
      {"First", false, true, false},  // inside the sub-list: the whole menu goes
  };
  for (const Case& c : cases) {
    Fixture f;
    f.menu->Popup(100, 100);
    f.OpenMore();
    TXMenuItem* target = nullptr;
    // Looked up by caption because each case builds its own Fixture, so the table cannot hold
    // pointers to entries.
    for (TXMenuItem* candidate : {&f.open, &f.separator, &f.more, &f.plain, &f.first}) {
      if (candidate->Caption() == c.entry) {
        target = candidate;
      }
    }
    target->AutoCheck = c.autoCheck;
    // Drops what Popup and OpenMore recorded, leaving the effects of the click itself.
    f.events.clear();
    f.platform.Sounds.clear();
    f.ClickOn(*target);
    EXPECT_EQ(f.root.Shown(), !c.closes) << c.entry;
    // AutoCheck flips the mark whether or not the click closes the menu: More ends up checked with
    // its sub-list still open.
    EXPECT_EQ(target->Checked(), c.checkedAfter) << c.entry;
    if (c.closes) {
      // The sub-list closes along with the root but reports no hide of its own, unlike when
      // hovering another entry closes it. The click handler runs before the hide, and the select
      // sound comes after the hide sound.
      EXPECT_FALSE(f.more.SubItems().Shown());
      // Only the root was hidden directly.
      std::vector<std::string> expected{"hide root"};
      if (target == &f.open) {
        expected.insert(expected.begin(), "click Open");
      }
      EXPECT_EQ(f.events, expected) << c.entry;
      EXPECT_EQ(f.platform.Sounds,
                (std::vector<std::string>{"OnHidePopupMenu", "OnSelectPopupMenu"}));
    } else {
      EXPECT_EQ(f.platform.Sounds, std::vector<std::string>{"OnSelectPopupMenu"});
    }
  }
}

TEST(MenuBehaviourTest, FocusGoingToAForeignWindowClosesTheWholeMenu) {
  struct Case {
    FocusTaker taker;
    bool shownAfter;
  };
  for (Case c : {Case{FocusTaker::PopupWindow, true}, Case{FocusTaker::ForeignWindow, false}}) {
    Fixture f;
    f.menu->Popup(100, 100);
    f.OpenMore();
    // Raised on the sub-list's window, yet a foreign window taking the focus closes the root as
    // well. Focus moving to another popup window leaves both open.
    f.Window(f.more.SubItems()).Events.FocusLost(c.taker);
    EXPECT_EQ(f.root.Shown(), c.shownAfter);
    EXPECT_EQ(f.more.SubItems().Shown(), c.shownAfter);
  }
}

TEST(MenuBehaviourTest, AClickOutsideHidesRootsUnlessThePointerIsOverAMenu) {
  Fixture f;
  // Shares the platform with f.menu, so both are roots that one call must hide. Declared after f,
  // it is destroyed while the platform still exists.
  TXPopupMenu other(f.platform);
  other.Items().Add().SetCaption("x");
  f.menu->Popup(100, 100);
  f.OpenMore();
  other.Popup(500, 100);

  // The pointer over a sub-list is enough to keep the menus open, although that list is not a
  // root.
  f.platform.UnderPointer = &f.more.SubItems();
  f.platform.HideAllMenusOnFocusLoss();
  EXPECT_TRUE(f.platform.AnyRootShown());

  f.platform.UnderPointer = nullptr;
  f.events.clear();
  f.platform.HideAllMenusOnFocusLoss();
  EXPECT_FALSE(f.root.Shown());
  EXPECT_FALSE(f.more.SubItems().Shown());
  EXPECT_FALSE(other.IsShown());
  EXPECT_FALSE(f.Window(f.more.SubItems()).Visible);
  EXPECT_FALSE(f.platform.AnyRootShown());
  // One event: the sub-list goes silently with its root, and other has no handler attached.
  EXPECT_EQ(f.events, std::vector<std::string>{"hide root"});
}

TEST(MenuBehaviourTest, PoppingUpAgainHidesFirstAndHideStopsTheTimers) {
  Fixture f;
  f.menu->Popup(100, 100);
  f.HoverOn(f.more);
  f.events.clear();
  f.menu->Popup(200, 100);
  EXPECT_EQ(f.events, (std::vector<std::string>{"hide root", "popup", "show root"}));
  // A root opening to the right is placed 17 pixels left of the requested x: 200 - 17 = 183.
  EXPECT_EQ(f.Window(f.root).ShownAt.Left, 183);

  // No time has passed since the second Popup, so the fade is still pending when Hide is called.
  // Advancing far beyond 300 ms then shows that no leftover timer opens the sub-list.
  f.HoverOn(f.more);
  f.menu->Hide();
  EXPECT_FALSE(f.Window(f.root).Running(MenuTimer::Fade));
  EXPECT_FALSE(f.Window(f.root).Running(MenuTimer::SubMenu));
  f.platform.Advance(1000);
  EXPECT_FALSE(f.more.SubItems().Shown());
}

TEST(MenuBehaviourTest, AListWithEveryEntryHiddenShowsNothingButAsksItsOwner) {
  Fixture f;
  for (TXMenuItem* e : {&f.open, &f.separator, &f.more, &f.plain}) {
    e->SetVisible(false);
  }
  f.menu->Popup(100, 100);
  // The owner hears both callbacks even though no window appears and no sound is played.
  EXPECT_EQ(f.events, (std::vector<std::string>{"popup", "show root"}));
  EXPECT_FALSE(f.menu->IsShown());
  EXPECT_FALSE(f.Window(f.root).Visible);
  EXPECT_TRUE(f.platform.Sounds.empty());
}

// A handler that takes away the list it was clicked in: nothing freed may be
// touched afterwards (ASan watches), and an entry freed during the click
// must not come back under the same address and pass for the clicked one.
TEST(MenuBehaviourTest, AClickHandlerMayClearOrFreeItsOwnList) {
  // The three acts free the clicked entry from different heights: through its own list, through
  // the root entry that holds that list, and through the menu as a whole.
  enum class Act { ClearAndRefillSubList, ClearRoot, FreeMenu };
  for (Act act : {Act::ClearAndRefillSubList, Act::ClearRoot, Act::FreeMenu}) {
    Fixture f;
    auto payload = std::make_shared<int>(1);
    f.first.Data = payload;
    f.first.SubItems().Add().SetCaption("deeper");  // a click on it must not close
    std::weak_ptr<int> watch = payload;
    bool keptDuringClick = false;
    // watch is captured weakly and payload not at all, since a strong copy in the handler would
    // keep the data alive. keptDuringClick lives outside the entry, so it can be read after the
    // entry is gone.
    f.first.OnClick = [&f, act, watch, &keptDuringClick](TXMenuItem& sender) {
      switch (act) {
        case Act::ClearAndRefillSubList:
          sender.Parent()->Clear();
          f.more.SubItems().Add().SetCaption("fresh");
          break;
        case Act::ClearRoot:
          f.root.Clear();
          break;
        case Act::FreeMenu:
          f.menu.reset();
          break;
      }
      // Still whole until the click is over.
      keptDuringClick = !watch.expired() && sender.Caption() == "First";
    };
    f.menu->Popup(100, 100);
    f.OpenMore();
    // Leaves the entry's Data as the sole owner, so watch expires exactly when the entry is freed.
    payload.reset();
    f.ClickOn(f.first);
    EXPECT_TRUE(keptDuringClick);
    EXPECT_TRUE(watch.expired());  // freed once the click was over
    // The select sound is still played when the handler has freed the menu.
    EXPECT_EQ(f.platform.Sounds.back(), "OnSelectPopupMenu");
    if (act == Act::ClearAndRefillSubList) {
      // The clicked entry is gone and it had sub-items: the menu stays.
      EXPECT_TRUE(f.root.Shown());
      EXPECT_EQ(f.more.SubItems().Count(), 1);
    } else if (act == Act::ClearRoot) {
      // The sub-list went with its entry; the root is the owner's to hide.
      EXPECT_EQ(f.platform.Windows.size(), 1u);
      EXPECT_TRUE(f.root.Shown());
    } else {
      // The Fixture's references into the menu dangle here, so the check goes through the platform
      // alone.
      EXPECT_TRUE(f.platform.Windows.empty());
    }
  }
}

}  // namespace
}  // namespace qv
