/*
 * Pins the choices made for a dock item: what a click on it does, which mode an option number
 * selects, and which folder is handed to Explorer. The tests are tables. Where an item is needed,
 * a row fills a fresh TDock, passes it to the function and compares the result, so no state
 * carries over between rows. DecideClick receives the PathKind as an argument, which means the
 * paths in the tables need not exist on the machine.
 */
#include "core/dock/launch_decision.h"

#include <memory>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "core/dock/shell_place_paths.h"

namespace qv {
namespace {

// Lets a table row name just the fields that differ from a plain item. Rows must list them in
// declaration order, as C++20 designated initializers require. cmd is a view, so the text behind
// it has to outlive the row.
struct Marks {
  bool minimized = false;
  bool isBreak = false;
  bool launching = false;
  int32_t dockletIndex = -1;
  bool isStack = false;
  bool isDirectory = false;
  std::string_view cmd;
};

// A minimized window is modelled by a non-null MinMaxWindow, and a false mark leaves that pointer
// as it was. The item passed in must therefore be new: one reused after a minimized row would keep
// its window.
void Apply(const Marks& marks, TDock& item) {
  if (marks.minimized)
    item.MinMaxWindow = std::make_unique<MinimizedWindow>();
  item.IsBreak = marks.isBreak;
  item.Launching = marks.launching;
  item.DockletIndex = marks.dockletIndex;
  item.IsStack = marks.isStack;
  item.IsDirectory = marks.isDirectory;
  item.Cmd = marks.cmd;
}

TEST(LaunchDecisionTest, ClickActionFollowsKindAndWhatThePathNames) {
  constexpr auto kAlways = ClickIconMode::AlwaysStart;
  constexpr auto kActivate = ClickIconMode::ActivateRunning;
  constexpr auto kMissing = PathKind::Missing;
  constexpr auto kFile = PathKind::File;
  constexpr auto kFolder = PathKind::Folder;
  // A named string rather than a temporary, because Marks::cmd merely views its characters until
  // the loop is done.
  const std::string lowerControlPanel =
      "::{20d04fe0-3aea-1069-a2d8-08002b30309d}\\::{21ec2020-3aea-1069-a2dd-08002b30309d}";
  constexpr std::string_view kProgram = "C:\\Tools\\app.exe";
  struct Case {
    std::string_view name;
    Marks marks;
    PathKind onDisk;
    ClickIconMode mode;
    ClickAction expected;
  };
  // Rows with two marks fix the order of the checks: a minimized window or a stack wins over a
  // bounce, while a bouncing docklet is ignored although a resting one gives Docklet. After that
  // the path decides. The control panel path starts like a program even when Missing and in lower
  // case. The mode matters just for what would start: a file gives StartWithBounce or
  // ActivateOrStart, a folder OpenWithoutBounce in both modes.
  const Case cases[] = {
      {"existing file", {.cmd = kProgram}, kFile, kAlways, ClickAction::StartWithBounce},
      {"existing file, activate",
       {.cmd = kProgram},
       kFile,
       kActivate,
       ClickAction::ActivateOrStart},
      {"missing path", {.cmd = kProgram}, kMissing, kAlways, ClickAction::OpenWithoutBounce},
      {"missing path, activate",
       {.cmd = kProgram},
       kMissing,
       kActivate,
       ClickAction::OpenWithoutBounce},
      {"folder item",
       {.isDirectory = true, .cmd = "C:\\D"},
       kFolder,
       kAlways,
       ClickAction::OpenWithoutBounce},
      {"shortcut naming a folder",
       {.cmd = "C:\\D"},
       kFolder,
       kActivate,
       ClickAction::OpenWithoutBounce},
      {"control panel",
       {.cmd = kControlPanelPath},
       kMissing,
       kAlways,
       ClickAction::StartWithBounce},
      {"control panel, lower case",
       {.cmd = lowerControlPanel},
       kMissing,
       kAlways,
       ClickAction::StartWithBounce},
      {"control panel, activate",
       {.cmd = kControlPanelPath},
       kMissing,
       kActivate,
       ClickAction::ActivateOrStart},
      {"my computer", {.cmd = kMyComputerPath}, kMissing, kAlways, ClickAction::OpenWithoutBounce},
      {"trash", {.cmd = kTrashPath}, kMissing, kActivate, ClickAction::OpenWithoutBounce},
      {"bouncing program",
       {.launching = true, .cmd = kProgram},
       kFile,
       kAlways,
       ClickAction::Ignore},
      {"bouncing folder",
       {.launching = true, .isDirectory = true},
       kFolder,
       kAlways,
       ClickAction::Ignore},
      {"bouncing docklet",
       {.launching = true, .dockletIndex = 0},
       kMissing,
       kAlways,
       ClickAction::Ignore},
      {"bouncing stack",
       {.launching = true, .isStack = true},
       kFolder,
       kAlways,
       ClickAction::Stack},
      {"stack", {.isStack = true, .cmd = "C:\\D"}, kFolder, kAlways, ClickAction::Stack},
      {"docklet", {.dockletIndex = 3, .cmd = kProgram}, kFile, kAlways, ClickAction::Docklet},
      {"minimized window", {.minimized = true}, kMissing, kAlways, ClickAction::RestoreWindow},
      {"minimized while bouncing",
       {.minimized = true, .launching = true},
       kMissing,
       kAlways,
       ClickAction::RestoreWindow},
      {"separator", {.isBreak = true}, kMissing, kAlways, ClickAction::Ignore},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TDock item;
    Apply(c.marks, item);
    EXPECT_EQ(DecideClick(item, c.onDisk, c.mode), c.expected);
  }
}

// Unknown option numbers fall back to AlwaysStart instead of failing, so 2 and -1 behave like 0.
TEST(LaunchDecisionTest, OnlyOptionValueOneActivates) {
  EXPECT_EQ(ClickIconModeFrom(1), ClickIconMode::ActivateRunning);
  for (int32_t value : {0, 2, -1})
    EXPECT_EQ(ClickIconModeFrom(value), ClickIconMode::AlwaysStart) << value;
}

TEST(LaunchDecisionTest, FolderPartEndsAtTheLastBackslashOrColon) {
  struct Case {
    std::string_view cmd;
    std::string_view expected;
  };
  // The separator stays in the result, and whichever kind comes last wins: in C:\a\b:c the colon
  // follows the last backslash, so the cut falls after b:. A name with neither has an empty folder
  // part.
  const Case cases[] = {
      {"C:\\Tools\\app.exe", "C:\\Tools\\"},
      {"C:\\", "C:\\"},
      {"C:app.exe", "C:"},
      {"\\\\server\\share\\f.txt", "\\\\server\\share\\"},
      {"C:\\a:b\\c", "C:\\a:b\\"},
      {"C:\\a\\b:c", "C:\\a\\b:"},
      {"app.exe", ""},
      {"", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FolderPartOf(c.cmd), c.expected) << c.cmd;
}

TEST(LaunchDecisionTest, ExplorerOpensAFolderStackItselfAndOtherwiseTheFolderPart) {
  struct Case {
    std::string_view name;
    bool isStack;
    bool stackIsFolder;
    bool isDirectory;
    std::string_view expected;
  };
  // All rows share one path, so the flags alone decide. The full path comes back for the row with
  // both IsStack and StackIsFolder; IsDirectory by itself still yields the parent.
  const Case cases[] = {
      {"folder stack", true, true, true, "C:\\Docs\\Letters"},
      {"list stack", true, false, false, "C:\\Docs\\"},
      {"folder item", false, false, true, "C:\\Docs\\"},
      {"program", false, false, false, "C:\\Docs\\"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TDock item;
    item.Cmd = "C:\\Docs\\Letters";
    item.IsStack = c.isStack;
    item.StackIsFolder = c.stackIsFolder;
    item.IsDirectory = c.isDirectory;
    EXPECT_EQ(ExplorerFolderOf(item), c.expected);
  }
}

}  // namespace
}  // namespace qv
