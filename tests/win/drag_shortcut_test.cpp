/*
 * Checks on real files that a drag shortcut owns its .lnk and the folder made for it: both exist
 * while the owning object lives and vanish with it, while the target stays. Make returns no value
 * when it fails.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "core/io/file_store.h"
#include "test_folder.h"
#include "win/shell/drag_shortcut.h"
#include "win/shell/shortcuts.h"

namespace qv::win {
namespace {

TEST(DragShortcut, LeadsToTheTargetAndGoesWithItsFolder) {
  const test::TempFolder root(L"dragshortcut");
  const std::string target = root.Utf8() + "target.txt";
  ASSERT_TRUE(io::WriteWholeFile(target, "x"));
  const std::string folder = root.Utf8() + "private\\";
  std::string path;
  {
    std::optional<TDragShortcut> link = TDragShortcut::Make(folder, target, "My target");
    ASSERT_TRUE(link.has_value());
    path = link->Path();
    EXPECT_EQ(path, folder + "My target.lnk");
    EXPECT_EQ(ResolveShortcut(path), target);
    // Handing it on moves the file's ownership, not the file.
    const TDragShortcut moved = std::move(*link);
    // Destroying the moved-from object must leave the file alone; the end of the block then
    // destroys moved, which removes file and folder.
    link.reset();
    EXPECT_TRUE(io::FileExists(path));
  }
  EXPECT_FALSE(io::FileExists(path));
  EXPECT_FALSE(io::DirectoryExists(folder));
  EXPECT_TRUE(io::FileExists(target));
}

TEST(DragShortcut, NothingWhenTheFolderCannotBeMade) {
  const test::TempFolder root(L"dragshortcut");
  // An ordinary file stands where a parent folder is needed, so creating "sub" beneath it must
  // fail.
  const std::string blocker = root.Utf8() + "file";
  ASSERT_TRUE(io::WriteWholeFile(blocker, "x"));
  EXPECT_FALSE(TDragShortcut::Make(blocker + "\\sub\\", blocker, "name").has_value());
}

}  // namespace
}  // namespace qv::win
