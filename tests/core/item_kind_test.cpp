/*
 * Builds dock items from a table of marks and checks which kind each one is sorted into, then
 * checks how a path is looked up among the special shell places. A row's marks are copied onto a
 * new item before it is classified. Rows that carry two marks fix the precedence: minimized
 * window, separator, docklet, stack, folder, special place, and shortcut when nothing else
 * applies.
 */
#include "core/dock/item_kind.h"

#include <cctype>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "core/dock/shell_place_paths.h"

namespace qv {
namespace {

// The defaults describe an item with no mark. A docklet index of -1 means none, because 0 already
// names a docklet, as the "docklet 0" row shows.
struct Marks {
  bool minimized = false;
  bool isBreak = false;
  int32_t dockletIndex = -1;
  bool isStack = false;
  bool isDirectory = false;
  std::string_view cmd;
};

TEST(ItemKindTest, TheFirstMarkInOrderDecides) {
  // Special paths match in either letter case. The altered paths are named variables since the
  // rows hold them as string views; a temporary string would be gone before the loop reads it.
  const std::string upperControlPanel = [] {
    std::string s(kControlPanelPath);
    for (char& c : s)
      c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
  }();
  const std::string lowerMyComputer = "::{20d04fe0-3aea-1069-a2d8-08002b30309d}";
  // A path must match whole: one extra blank at the end, or just its first ten characters, leaves
  // a plain shortcut.
  const std::string trashPlus = std::string(kTrashPath) + " ";
  struct Case {
    std::string_view name;
    Marks marks;
    DockItemKind expected;
  };
  const Case cases[] = {
      {"nothing", {}, DockItemKind::Shortcut},
      {"program", {.cmd = "C:\\Tools\\app.exe"}, DockItemKind::Shortcut},
      {"minimized", {.minimized = true}, DockItemKind::MinimizedWindow},
      {"minimized break", {.minimized = true, .isBreak = true}, DockItemKind::MinimizedWindow},
      {"break", {.isBreak = true}, DockItemKind::Separator},
      {"break stack", {.isBreak = true, .isStack = true}, DockItemKind::Separator},
      {"break docklet", {.isBreak = true, .dockletIndex = 2}, DockItemKind::Separator},
      {"docklet 0", {.dockletIndex = 0}, DockItemKind::Docklet},
      {"docklet stack", {.dockletIndex = 1, .isStack = true}, DockItemKind::Docklet},
      {"stack", {.isStack = true}, DockItemKind::Stack},
      {"folder stack", {.isStack = true, .isDirectory = true, .cmd = "C:\\D"}, DockItemKind::Stack},
      {"folder", {.isDirectory = true, .cmd = "C:\\D"}, DockItemKind::Folder},
      {"folder on trash path", {.isDirectory = true, .cmd = kTrashPath}, DockItemKind::Folder},
      {"my computer", {.cmd = kMyComputerPath}, DockItemKind::Special},
      {"my computer lower", {.cmd = lowerMyComputer}, DockItemKind::Special},
      {"trash", {.cmd = kTrashPath}, DockItemKind::Special},
      {"control panel upper", {.cmd = upperControlPanel}, DockItemKind::Special},
      {"trash with trailing blank", {.cmd = trashPlus}, DockItemKind::Shortcut},
      {"trash prefix", {.cmd = kTrashPath.substr(0, 10)}, DockItemKind::Shortcut},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TDock item;
    // The mark here is the presence of an owned window, so the pointer stays null for the other
    // rows.
    if (c.marks.minimized)
      item.MinMaxWindow = std::make_unique<MinimizedWindow>();
    item.IsBreak = c.marks.isBreak;
    item.DockletIndex = c.marks.dockletIndex;
    item.IsStack = c.marks.isStack;
    item.IsDirectory = c.marks.isDirectory;
    item.Cmd = c.marks.cmd;
    EXPECT_EQ(KindOf(item), c.expected);
  }
}

TEST(ItemKindTest, SpecialPathsKeepTheShellHelpersIndexOrder) {
  EXPECT_EQ(SpecialItemIndex("::{20D04FE0-3AEA-1069-A2D8-08002B30309D}"), 0);
  EXPECT_EQ(SpecialItemIndex("::{645ff040-5081-101b-9f08-00aa002f954e}"), 1);
  EXPECT_EQ(
      SpecialItemIndex(
          "::{20D04FE0-3AEA-1069-A2D8-08002B30309D}\\::{21EC2020-3AEA-1069-A2DD-08002B30309D}"),
      2);
  EXPECT_EQ(SpecialItemIndex(""), std::nullopt);
  // The second half of the path with index 2 is not a special place by itself.
  EXPECT_EQ(SpecialItemIndex("::{21EC2020-3AEA-1069-A2DD-08002B30309D}"), std::nullopt);
}

}  // namespace
}  // namespace qv
