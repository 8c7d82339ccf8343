/*
 * Checks which entries the dock's context menu shows for each kind of target, which are checked,
 * and where their captions come from. BuildDockMenu makes the tree once per test, PrepareDockMenu
 * then adjusts it to a DockMenuTarget, and ApplyDockMenuTexts fills in the captions. Visibility
 * depends on the target and also on whether an entry has a click handler, so tests of the full
 * menu must connect the handlers first. The helpers turn a list into a string of names, so that
 * one comparison covers both content and order.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/config/languages.h"
#include "core/menu/dock_menu.h"
#include "tests/core/support/fake_menu_platform.h"

namespace qv {
namespace {

// The names of the shown entries of a list, "-" for unnamed separators.
std::string Shown(const TXMenuItems& list) {
  std::string names;
  for (int i = 0; i < list.Count(); ++i) {
    if (!list[i].Visible())
      continue;
    names += names.empty() ? "" : " ";
    names += list[i].Name.empty() ? "-" : list[i].Name;
  }
  return names;
}

// Looks at checks alone, not at visibility, so a checked entry is listed even when it or its
// parent is hidden.
std::string Checked(const TXMenuItems& list) {
  std::string names;
  for (int i = 0; i < list.Count(); ++i) {
    if (list[i].Checked())
      names += (names.empty() ? "" : " ") + list[i].Name;
  }
  return names;
}

// Gives a do-nothing handler to each entry that could act. Without one PrepareDockMenu hides the
// entry, and a parent goes too when nothing under it is connected, so the expected lists would
// shrink.
void ConnectAll(TXMenuItems& list) {
  for (int i = 0; i < list.Count(); ++i) {
    TXMenuItem& entry = list[i];
    if (entry.SubItems().Count() > 0) {
      ConnectAll(entry.SubItems());
    } else if (!entry.IsSeparator()) {
      entry.OnClick = [](TXMenuItem&) {};
    }
  }
}

class DockMenuTest : public ::testing::Test {
 protected:
  DockMenuTest() { BuildDockMenu(menu); }
  // The name must exist in the menu, as the result of the search is used without a null check.
  TXMenuItems& Sub(std::string_view name) { return menu.FindItem(name)->SubItems(); }

  // Must be declared before the menu, which is constructed from it.
  test::FakeMenuPlatform platform;
  TXPopupMenu menu{platform};
};

struct TargetCase {
  const char* What;
  DockMenuTarget Target;
  const char* Root;
  // Compared only when the target is a stack; the other rows can leave both strings empty.
  const char* StackIcon = "";
  const char* Checks = "";  // sort and view entries checked
};

const DockMenuTarget kProgram{.Present = true, .CmdIsExistingFile = true};
const DockMenuTarget kHandMadeStack{
    .Present = true, .IsStack = true, .StackSort = 2, .StackView = 1};
const DockMenuTarget kOpenFolderStack{.Present = true,
                                      .IsStack = true,
                                      .StackIsFolder = true,
                                      .StackHasOwnIcon = true,
                                      .StackOpen = true,
                                      .StackSort = 4,
                                      .StackView = 3};

TEST_F(DockMenuTest, EachKindOfTargetShowsItsEntries) {
  const TargetCase cases[] = {
      {"empty dock space", {}, "N14 N32 N20 N6"},
      {"program", kProgram, "N14 N32 N9 N30 N2 N8 N20 N6"},
      {"running program",
       {.Present = true, .CmdIsExistingFile = true, .ProgramRunning = true},
       "N14 N32 N9 N30 N45 N2 N8 N20 N6"},
      {"file that is gone", {.Present = true}, "N14 N32 N9 N2 N8 N20 N6"},
      {"watched folder",
       {.Present = true, .IsFolder = true, .Watching = true},
       "N14 N32 N9 N2 N43 N8 N20 N6"},
      {"separator", {.Present = true, .IsSeparator = true}, "N14 N32 N2 N8 N20 N6"},
      {"minimized window", {.Present = true, .IsMinimizedWindow = true}, "N14 N32 N2 N8 N20 N6"},
      {"Trash, bin full",
       {.Present = true, .IsTrashWithContents = true},
       "N14 N32 N9 N42 N2 N8 N20 N6"},
      {"hand-made stack", kHandMadeStack, "N16 N19 N39 N27 N14 N32 N9 N2 N8 N20 N6", "N40",
       "N23 N17"},
      {"open folder stack", kOpenFolderStack, "N16 N39 N14 N32 N9 N30 N2 N8 N20 N6", "N40 N41",
       "N25 N44"},
  };
  // Once is enough for the whole table, because PrepareDockMenu works on the same entries again
  // for each row. A row therefore also shows that nothing is left over from the row before.
  ConnectAll(menu.Items());
  for (const TargetCase& c : cases) {
    SCOPED_TRACE(c.What);
    PrepareDockMenu(menu, c.Target);
    EXPECT_EQ(Shown(menu.Items()), c.Root);
    EXPECT_EQ(Shown(Sub("N14")), "N1 N12 N3 N4 N29 - N31 N33 N34");
    if (c.Target.IsStack) {
      EXPECT_EQ(Shown(Sub("N39")), c.StackIcon);
      EXPECT_EQ(Shown(Sub("N16")), "N21 N24 N23 N22 N25");
      // The checks under N16 come first, then those under N19: sort 2 and view 1 give "N23 N17".
      // For the open stack N19 is missing from the root list, yet N44 under it is still checked.
      EXPECT_EQ(Checked(Sub("N16")) + " " + Checked(Sub("N19")), c.Checks);
    }
  }
}

TEST_F(DockMenuTest, WatchingIsCheckedOnlyForAWatchedFolder) {
  ConnectAll(menu.Items());
  PrepareDockMenu(menu, {.Present = true, .IsFolder = true, .Watching = true});
  EXPECT_TRUE(menu.FindItem("N43")->Checked());
  // The same menu is prepared again, so the check set by the first call has to be taken away, not
  // just left unset.
  PrepareDockMenu(menu, {.Present = true, .IsFolder = true});
  EXPECT_FALSE(menu.FindItem("N43")->Checked());
}

TEST_F(DockMenuTest, EntriesThatWouldDoNothingStayHidden) {
  // N1 and N3 sit inside N14 and keep it visible. N16, N19 and N39 have no connected entry below
  // them and vanish, although the target is a stack.
  for (std::string_view name : {"N1", "N3", "N2", "N6"})
    menu.FindItem(name)->OnClick = [](TXMenuItem&) {};
  PrepareDockMenu(menu, kHandMadeStack);
  EXPECT_EQ(Shown(menu.Items()), "N14 N32 N2 N8 N6");
  EXPECT_EQ(Shown(Sub("N14")), "N1 N3 -");
}

TEST(DockMenuTargetTest, OnlyTheTrashItemOffersToEmptyAFullBin) {
  TDock trash;
  // Nothing but the command is set on either item, so the command alone has to tell them apart.
  trash.Cmd = "::{645ff040-5081-101b-9f08-00aa002f954e}";
  TDock computer;
  computer.Cmd = "::{20D04FE0-3AEA-1069-A2D8-08002B30309D}";
  EXPECT_TRUE(DescribeMenuTarget(&trash, {.TrashFull = true}).IsTrashWithContents);
  EXPECT_FALSE(DescribeMenuTarget(&trash, {.TrashFull = false}).IsTrashWithContents);
  EXPECT_FALSE(DescribeMenuTarget(&computer, {.TrashFull = true}).IsTrashWithContents);
  // A null item stands for empty dock space and gives a target that is not present, even with a
  // full bin.
  EXPECT_FALSE(DescribeMenuTarget(nullptr, {.TrashFull = true}).Present);
}

TEST_F(DockMenuTest, CaptionsComeFromTheLanguageAndNeverGoBlank) {
  TLanguages languages;
  ASSERT_TRUE(languages.LoadFromText(
      "<language><languagename>deutsch</languagename><add>Hinzufügen</add>"
      "<exit>Beenden</exit><separator></separator><deletedock>100% weg %s</deletedock>"
      "</language>"));
  ApplyDockMenuTexts(menu, languages);
  EXPECT_EQ(menu.FindItem("N14")->Caption(), "Hinzufügen");
  EXPECT_EQ(menu.FindItem("N6")->Caption(), "Beenden");
  // N6 and N45 share the one "exit" text.
  EXPECT_EQ(menu.FindItem("N45")->Caption(), "Beenden");
  // Menu captions are shown as they are, never used as patterns.
  EXPECT_EQ(menu.FindItem("N2")->Caption(), "100% weg %s");
  // Missing and empty texts keep the placeholders.
  EXPECT_EQ(menu.FindItem("N3")->Caption(), "Separator");
  EXPECT_EQ(menu.FindItem("N34")->Caption(), "Recycle Bin");
  // The empty separator text must not turn this line into an ordinary entry.
  EXPECT_TRUE(menu.FindItem("N32")->IsSeparator());
}

}  // namespace
}  // namespace qv
