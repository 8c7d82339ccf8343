/*
 * Fills a stack from a folder listing supplied by a fake environment and checks which files become
 * entries, under which captions and in which order. A fill throws away the former entries, leaves
 * out what should not be shown, resolves shortcuts, sorts, and puts an entry for opening the
 * folder at the end. When nothing can be shown that last entry is left out too, and the result
 * tells an empty folder from one that could not be listed.
 */
#include "core/stacks/folder_fill.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/fake_stack_env.h"

namespace qv {
namespace {

using test::FakeStackEnv;

ListedFile File(std::string name) {
  ListedFile file;
  file.Name = std::move(name);
  return file;
}
ListedFile Hidden(std::string name) {
  ListedFile file = File(std::move(name));
  file.Hidden = true;
  return file;
}
ListedFile System(std::string name) {
  ListedFile file = File(std::move(name));
  file.System = true;
  return file;
}
ListedFile Folder(std::string name) {
  ListedFile file = File(std::move(name));
  file.IsFolder = true;
  return file;
}

// Brackets mark the open-folder entry, so one comparison checks its place as well as the captions.
std::vector<std::string> CaptionsOf(const TDock& stack) {
  std::vector<std::string> captions;
  for (const TStack& entry : stack.StackItems)
    captions.push_back(entry.IsOpenFolder ? "[" + entry.Caption + "]" : entry.Caption);
  return captions;
}

class FillFolderStackTest : public testing::Test {
 protected:
  FillFolderStackTest() {
    stack.IsStack = true;
    stack.StackIsFolder = true;
    stack.Cmd = "C:\\Docs";
  }
  // The limit counts folder files alone; the open-folder entry comes on top of it.
  FillResult Fill(int most = 80) { return FillFolderStack(stack, env, FillRules{most, "Open"}); }

  FakeStackEnv env;
  TDock stack;
};

TEST_F(FillFolderStackTest, SkipsDotsHiddenAndSystemAndEndsWithTheOpenFolderEntry) {
  env.Folders["C:\\Docs\\"].Files = {File("."),
                                     File(".."),
                                     File("b.txt"),
                                     Hidden("secret"),
                                     Folder("sub"),
                                     System("desktop.ini"),
                                     File("\xC3\xA9t\xC3\xA9 \xE6\x97\xA5.txt")};
  // Just b.txt gets a time here, and just its caption loses the extension; the other text file
  // keeps its own.
  env.Times["C:\\Docs\\b.txt"] = {};
  const FillResult result = Fill();
  EXPECT_EQ(result.Outcome, ListOutcome::Listed);
  // b.txt, the sub-folder and the file with the non-ASCII name; the open-folder entry is not
  // counted.
  EXPECT_EQ(result.Added, 3u);
  EXPECT_EQ(CaptionsOf(stack),
            (std::vector<std::string>{"b", "sub", "\xC3\xA9t\xC3\xA9 \xE6\x97\xA5.txt", "[Open]"}));
  const TStack& open = stack.StackItems.back();
  EXPECT_EQ(open.Cmd, "C:\\Docs");
  ASSERT_TRUE(open.Image);
  // The withdrawal has to come before the listing. It names the folder as the stack does, while
  // the listing gets the path with a trailing backslash.
  EXPECT_EQ(env.Calls.front(), "withdraw C:\\Docs");
  EXPECT_EQ(env.Calls[1], "list C:\\Docs\\");
}

TEST_F(FillFolderStackTest, TakesAtMostTheLimitNotCountingHiddenFiles) {
  auto& files = env.Folders["C:\\Docs\\"].Files;
  // Hidden and visible files alternate, so the 80th visible one is at position 160. If hidden
  // files used up the limit, just 40 would be added.
  for (int i = 0; i < 100; ++i) {
    files.push_back(Hidden("h" + std::to_string(i)));
    files.push_back(File("f" + std::to_string(i)));
  }
  // A limit of zero or less counts as 80. The stack is filled again each time, and the size
  // staying at 81 shows that entries don't pile up.
  for (int most : {80, 0, -5}) {
    const FillResult result = Fill(most);
    EXPECT_EQ(result.Added, 80u) << most;
    EXPECT_EQ(stack.StackItems.size(), 81u) << most;
  }
  EXPECT_EQ(Fill(3).Added, 3u);
}

TEST_F(FillFolderStackTest, ShortcutShowsAsItsTarget) {
  // The extension is in capitals, so shortcuts have to be recognised regardless of case.
  env.Folders["C:\\Docs\\"].Files = {File("Tool.LNK")};
  env.Shortcuts["C:\\Docs\\Tool.LNK"] = "D:\\Apps\\tool.exe";
  env.Times["D:\\Apps\\tool.exe"] = {};
  Fill();
  ASSERT_EQ(stack.StackItems.size(), 2u);
  EXPECT_EQ(stack.StackItems.front().Cmd, "D:\\Apps\\tool.exe");
  EXPECT_EQ(stack.StackItems.front().Caption, "tool");
  EXPECT_NE(std::find(env.Calls.begin(), env.Calls.end(), "picture D:\\Apps\\tool.exe"),
            env.Calls.end());
}

// A drive root already ends in a backslash. Adding another would look up a folder the fake doesn't
// have and give the file a doubled separator.
TEST_F(FillFolderStackTest, RootFolderKeepsItsOneBackslash) {
  stack.Cmd = "D:\\";
  env.Folders["D:\\"].Files = {File("a")};
  Fill();
  ASSERT_EQ(stack.StackItems.size(), 2u);
  EXPECT_EQ(stack.StackItems.front().Cmd, "D:\\a");
}

TEST_F(FillFolderStackTest, IsSortedByTheStacksOrder) {
  stack.StackSort = static_cast<uint8_t>(StackOrder::Kind);
  // Listed in the reverse of the expected order, so an unsorted result can't pass: pictures come
  // before texts and texts before folders. The open-folder entry takes no part in the sorting.
  env.Folders["C:\\Docs\\"].Files = {Folder("dir"), File("note.txt"), File("pic.png")};
  env.Classes = {{"C:\\Docs\\dir", FileClass::Folder},
                 {"C:\\Docs\\note.txt", FileClass::Text},
                 {"C:\\Docs\\pic.png", FileClass::Picture}};
  Fill();
  EXPECT_EQ(CaptionsOf(stack), (std::vector<std::string>{"pic.png", "note.txt", "dir", "[Open]"}));
}

// Whatever the folder held before, a folder that cannot be listed (or has
// nothing to show) leaves no entries, not even the open-folder one.
struct EmptyCase {
  // Becomes part of the test's name, where GoogleTest accepts letters, digits and underscores and
  // wants no name twice.
  const char* Name;
  // Serves both as the answer the fake gives, if the folder exists, and as the outcome expected
  // from the fill.
  ListOutcome Outcome;
  bool Exists;
  // In the case that fails midway the two files already listed must not be left in the stack as
  // half a listing.
  std::vector<ListedFile> Files;
  bool NoPath = false;  // the stack names no folder at all
};

class FillFolderStackEmptyTest : public FillFolderStackTest,
                                 public testing::WithParamInterface<EmptyCase> {};

TEST_P(FillFolderStackEmptyTest, LeavesTheStackEmpty) {
  const EmptyCase& c = GetParam();
  // A leftover from an earlier fill, to show that a failed one clears the stack too.
  stack.StackItems.emplace_back().Caption = "stale";
  if (c.NoPath)
    stack.Cmd.clear();
  // What an empty path would list by mistake: the current drive's root.
  env.Folders["\\"].Files = {File("root")};
  if (c.Exists)
    env.Folders["C:\\Docs\\"] = FakeStackEnv::Folder{c.Outcome, c.Files};
  const FillResult result = Fill();
  EXPECT_EQ(result.Outcome, c.Outcome);
  EXPECT_EQ(result.Added, 0u);
  EXPECT_TRUE(stack.StackItems.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Table, FillFolderStackEmptyTest,
    testing::Values(EmptyCase{"vanished", ListOutcome::Missing, false, {}},
                    EmptyCase{"no_path", ListOutcome::Missing, false, {}, true},
                    EmptyCase{"denied", ListOutcome::Denied, true, {}},
                    EmptyCase{"failed_midway", ListOutcome::Failed, true, {File("a"), File("b")}},
                    EmptyCase{"only_hidden",
                              ListOutcome::Listed,
                              true,
                              {File("."), File(".."), Hidden("h"), System("s")}}),
    [](const testing::TestParamInfo<EmptyCase>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace qv
