/*
 * Covers the menu as a data structure, without popping it up: building the tree, finding entries
 * by name, freeing them and changing their properties. Each entry owns a sub-list, and each list
 * has a platform window from the moment it is created, so the number of fake windows shows which
 * lists are alive. The last test reads those windows to see what a setter redraws.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/menu/popup_menu.h"
#include "support/fake_menu_platform.h"

namespace qv {
namespace {

using test::FakeMenuPlatform;

TEST(MenuModelTest, AddNumbersEntriesAndHandsTheMenuDown) {
  FakeMenuPlatform platform;
  TXPopupMenu menu(platform);
  TXMenuItems& root = menu.Items();
  TXMenuItem& a = root.Add();
  TXMenuItem& b = root.Add();
  TXMenuItem& deep = b.SubItems().Add();

  EXPECT_EQ(root.Count(), 2);
  EXPECT_EQ(a.Index(), 0);
  EXPECT_EQ(b.Index(), 1);
  EXPECT_EQ(a.Parent(), &root);
  EXPECT_EQ(&root[1], &b);
  EXPECT_EQ(root.Menu(), &menu);
  EXPECT_EQ(root.ParentItem(), nullptr);
  EXPECT_EQ(b.SubItems().Menu(), &menu);
  EXPECT_EQ(b.SubItems().ParentItem(), &b);
  // Even the empty sub-list of a nested entry knows the menu, so entries added at any depth can
  // reach it.
  EXPECT_EQ(deep.SubItems().Menu(), &menu);
  EXPECT_EQ(deep.Parent(), &b.SubItems());
  EXPECT_TRUE(a.Visible());
  EXPECT_FALSE(a.Checked());
  EXPECT_FALSE(a.AutoCheck);
}

TEST(MenuModelTest, ClearFreesEntriesTheirSubListsAndTheirData) {
  FakeMenuPlatform platform;
  TXPopupMenu menu(platform);
  auto payload = std::make_shared<int>(7);
  TXMenuItem& a = menu.Items().Add();
  a.Data = payload;
  a.SubItems().Add().SubItems().Add();
  const size_t windowsWithTree = platform.Windows.size();
  ASSERT_EQ(windowsWithTree, 4u);  // root, a's list, and two below

  menu.Items().Clear();
  EXPECT_EQ(menu.Items().Count(), 0);
  // One owner is left, the local payload: the entry's copy went with the entry.
  EXPECT_EQ(payload.use_count(), 1);
  EXPECT_EQ(platform.Windows.size(), 1u);
  int lists = 0;
  // The registry must forget freed lists too, or ForEach would visit dead ones. Just the root
  // remains.
  platform.Registry().ForEach([&lists](const TXMenuItems&) { ++lists; });
  EXPECT_EQ(lists, 1);
}

TEST(MenuModelTest, FindItemIgnoresAsciiCaseAndSearchesOwnEntriesFirst) {
  FakeMenuPlatform platform;
  TXPopupMenu menu(platform);
  TXMenuItems& root = menu.Items();
  TXMenuItem& first = root.Add();
  first.Name = "N1";
  TXMenuItem& nested = first.SubItems().Add();
  nested.Name = "N7";
  TXMenuItem& second = root.Add();
  second.Name = "n7";
  TXMenuItem& deeper = second.SubItems().Add();
  deeper.Name = "N9";
  TXMenuItem& umlaut = root.Add();
  umlaut.Name = "\xC3\x84";  // A with diaeresis: only ASCII folds

  struct Case {
    const char* name;
    TXMenuItem* expected;
  };
  // N7 finds second, not nested, although nested sits under an earlier entry: a list's own entries
  // are compared before any sub-list is entered. N9 is then found one level down. N finds nothing
  // because the whole name must match.
  for (Case c : {Case{"n1", &first}, Case{"N7", &second}, Case{"N9", &deeper},
                 Case{"\xC3\xA4", nullptr}, Case{"\xC3\x84", &umlaut}, Case{"N", nullptr}}) {
    EXPECT_EQ(menu.FindItem(c.name), c.expected) << c.name;
  }
}

TEST(MenuModelTest, SettersRedrawTheEntryIntoItsListWithoutPushing) {
  FakeMenuPlatform platform;
  TXPopupMenu menu(platform);
  TXMenuItem& a = menu.Items().Add();
  TXMenuItem& b = menu.Items().Add();
  auto& window = platform.WindowOf(menu.Items());

  b.SetCaption("Open");
  // Just the changed row is redrawn, identified by its index in the list.
  EXPECT_EQ(window.RowsDrawn, std::vector<int32_t>{1});
  EXPECT_EQ(window.Look.Rows[1].Caption, "Open");
  b.SetCaption("Open");  // a caption always redraws
  EXPECT_EQ(window.RowsDrawn.size(), 2u);

  a.SetChecked(false);  // unchanged: nothing
  EXPECT_EQ(window.RowsDrawn.size(), 2u);
  a.SetChecked(true);
  EXPECT_EQ(window.RowsDrawn.back(), 0);
  EXPECT_TRUE(window.Look.Rows[0].Checked);

  a.SetVisible(false);  // the whole list, measured again
  EXPECT_EQ(window.Backgrounds, 1);
  // The full redraw restarts the record, and the hidden entry 0 is left out.
  EXPECT_EQ(window.RowsDrawn, std::vector<int32_t>{1});
  // 24 for the frame, 10 for a root's triangle and 18 for the one row still visible. Pushes stays
  // 0 because the setters redraw without putting the result on screen.
  EXPECT_EQ(window.Look.Extent.Height, 24 + 10 + 18);
  EXPECT_EQ(window.Pushes, 0);
}

}  // namespace
}  // namespace qv
