/*
 * Checks the file helpers on a real temporary directory, and the rule on which paths may be
 * deleted as a tree on path texts alone. Deletion gets the closest look, since a mistake there
 * would cost the user files.
 */
#include "core/io/file_store.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "core/io/path_rules.h"

namespace qv::io {
namespace {

namespace fs = std::filesystem;

class FileStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() /
            ("qv-files-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A directory left by an aborted run with the same process ID would otherwise spoil the
    // results.
    fs::remove_all(root_);
    fs::create_directories(root_);
  }
  void TearDown() override { fs::remove_all(root_); }
  std::string Path(const std::string& name) const { return (root_ / name).string(); }

  fs::path root_;
};

// The rule works on the text, so Windows paths can be tested on any system. A network share counts
// as a root: server and share are not enough, and a further component is needed.
TEST(PathRules, OnlyAbsoluteNonRootTreesMayBeDeleted) {
  struct Case {
    const char* path;
    bool deletable;
  } cases[] = {
      {"", false},
      {"Skins\\Current", false},
      {"/", false},
      {"///", false},
      {"C:\\", false},
      {"C:/", false},
      {"C:", false},
      {"\\\\server\\share", false},
      {"\\\\server\\share\\", false},
      {"C:\\Dock\\Skins\\Current\\", true},
      {"/tmp/x", true},
      {"\\\\server\\share\\dir", true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(IsDeletableTreePath(c.path), c.deletable) << c.path;
}

TEST_F(FileStoreTest, DeleteDirectoryTreeRemovesLinksWithoutFollowingThem) {
  fs::create_directories(root_ / "keep");
  WriteWholeFile(Path("keep/precious.txt"), "mine");
  fs::create_directories(root_ / "tree/sub/deeper");
  WriteWholeFile(Path("tree/a.png"), "a");
  WriteWholeFile(Path("tree/sub/deeper/b.png"), "b");
  // The link sits inside the tree but points outside it. Following it during deletion would remove
  // the file in "keep".
  fs::create_directory_symlink(root_ / "keep", root_ / "tree/sub/link");

  EXPECT_TRUE(DeleteDirectoryTree(Path("tree") + "/"));
  EXPECT_FALSE(fs::exists(root_ / "tree"));
  EXPECT_EQ(ReadWholeFile(Path("keep/precious.txt")).bytes, "mine");
  EXPECT_FALSE(DeleteDirectoryTree("relative/tree"));
}

TEST_F(FileStoreTest, ListFilesMatchesTheSuffixIgnoringCaseInNameOrder) {
  for (const char* name : {"b.xml", "A.XML", "c.txt", "d.xml.bak"})
    WriteWholeFile(Path(name), "");
  // A directory whose name has the suffix must not be listed as a file.
  fs::create_directories(root_ / "folder.xml");
  EXPECT_EQ(ListFiles(root_.string(), ".xml"), (std::vector<std::string>{"A.XML", "b.xml"}));
  EXPECT_TRUE(ListFiles(Path("missing"), ".xml").empty());
}

TEST_F(FileStoreTest, CreateDirectoriesMakesEveryMissingParent) {
  EXPECT_TRUE(CreateDirectories(Path("x/y/z")));
  EXPECT_TRUE(DirectoryExists(Path("x/y/z")));
  // Directories that already exist count as success, so callers can repeat the call.
  EXPECT_TRUE(CreateDirectories(Path("x/y/z")));
}

}  // namespace
}  // namespace qv::io
