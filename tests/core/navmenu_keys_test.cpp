/*
 * Drives the menu model with arrow keys and checks the selection, the reported clicks and which
 * groups are open afterwards. Each table row builds its own fixture, so no state carries over
 * between rows. The other tests build small models by hand to cover a group without items and a
 * menu without groups.
 */
#include <gtest/gtest.h>

#include "support/navmenu_fixture.h"

namespace qv::navmenu {
namespace {

using test::TMenuFixture;

// A key that moves the selection also reports a click on the new item. One that only opens or
// closes a group, or has nowhere to go, reports none.
struct KeyCase {
  const char* selected;  // nullptr: nothing selected
  bool secondExpanded;   // after the selection is made
  TMenuKey key;
  const char* expected;
  bool clicked;
  bool firstExpandedAfter;
  bool secondExpandedAfter;
};

TEST(NavMenuKeys, Table) {
  const KeyCase cases[] = {
      {nullptr, false, TMenuKey::Down, "icons", true, true, false},
      {nullptr, false, TMenuKey::Up, "about", true, false, true},
      {"icons", false, TMenuKey::Down, "panel", true, true, false},
      {"stack", false, TMenuKey::Down, "other", true, true, true},
      {"about", true, TMenuKey::Down, "about", false, false, true},
      {"icons", false, TMenuKey::Up, "icons", false, true, false},
      {"other", true, TMenuKey::Up, "stack", true, true, true},
      {"sounds", true, TMenuKey::Left, "other", true, false, true},
      {"other", true, TMenuKey::Left, "other", false, false, false},
      {"panel", false, TMenuKey::Right, "stack", true, true, false},
      {"other", false, TMenuKey::Right, "other", false, false, true},
      {nullptr, false, TMenuKey::Left, "(none)", false, false, false},
      {nullptr, false, TMenuKey::Right, "(none)", false, false, false},
  };
  for (const KeyCase& c : cases) {
    TMenuFixture f;
    if (c.selected)
      f.model.SelectItem(f.Item(c.selected));
    // Comes after the selection so that the row's value has the last word: the Right row on
    // "other" needs its group closed while the item stays selected.
    f.model.SetExpanded(*f.second, c.secondExpanded);
    // Drops anything recorded during the setup, so the count below belongs to the key alone.
    f.events.clicked.clear();

    f.model.Key(c.key);

    const std::string where = std::string(c.selected ? c.selected : "none") + " key " +
                              std::to_string(static_cast<int>(c.key));
    EXPECT_EQ(f.Selected(), c.expected) << where;
    EXPECT_EQ(f.events.clicked.size(), c.clicked ? 1u : 0u) << where;
    // EXPECT_EQ does not stop the test, so the size is checked again before the first element is
    // read.
    if (c.clicked && !f.events.clicked.empty())
      EXPECT_EQ(f.events.clicked[0], c.expected) << where;
    EXPECT_EQ(f.first->Expanded, c.firstExpandedAfter) << where;
    EXPECT_EQ(f.second->Expanded, c.secondExpandedAfter) << where;
  }
}

TEST(NavMenuKeys, GroupWithoutItemsIsNeverExpanded) {
  test::TRecordingEvents events;
  TPanelMenuModel model(events);
  // This reference is still used after the second AddGroup, so adding a group must not move the
  // earlier ones.
  TXPanelGroup& empty = model.AddGroup();
  TXPanelGroup& full = model.AddGroup();
  model.AddItem(full).Name = "only";

  model.SetExpanded(empty, true);
  EXPECT_FALSE(empty.Expanded);
  EXPECT_TRUE(events.clickedGroups.empty());
  EXPECT_TRUE(events.arrowTimers.empty());

  // Down with nothing selected looks at the first group only.
  model.Key(TMenuKey::Down);
  EXPECT_EQ(model.SelectedItem(), nullptr);
  // Up from the only item stops at the empty group before it.
  model.Key(TMenuKey::Up);
  // Must be an ASSERT, since the pointer is dereferenced below.
  ASSERT_NE(model.SelectedItem(), nullptr);
  model.Key(TMenuKey::Up);
  EXPECT_EQ(model.SelectedItem()->Name, "only");
  EXPECT_FALSE(empty.Expanded);
}

TEST(NavMenuKeys, NothingHappensWithoutGroups) {
  test::TRecordingEvents events;
  TPanelMenuModel model(events);
  for (TMenuKey key : {TMenuKey::Down, TMenuKey::Up, TMenuKey::Left, TMenuKey::Right})
    model.Key(key);
  EXPECT_EQ(model.SelectedItem(), nullptr);
  EXPECT_TRUE(events.clicked.empty());
}

}  // namespace
}  // namespace qv::navmenu
