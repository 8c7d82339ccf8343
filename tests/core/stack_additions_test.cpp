/*
 * Adds files, folders and icons to stacks and checks the resulting entries together with the calls
 * the fake environment has recorded. A file's picture is requested and arrives later, while a
 * folder gets its picture straight away, so the record of calls tells the two ways apart.
 */
#include "core/stacks/stack_additions.h"

#include <gtest/gtest.h>

#include "core/graphics/bitmap_portable.h"
#include "support/fake_stack_env.h"

namespace qv {
namespace {

using test::FakeStackEnv;

TEST(StackAdditions, FileShortcutIsAddedAsItsTargetWithItsPictureRequested) {
  FakeStackEnv env;
  env.Shortcuts["C:\\x\\Notes.lnk"] = "C:\\y\\notes.txt";
  env.Times["C:\\y\\notes.txt"] = {};
  TDock stack;
  MakeHandMadeStack(stack);
  // The entry takes over the target's path and a caption made from the target's name without its
  // extension, and the picture is requested for the target, not for the link.
  const TStack& entry = AddFileToStack(stack, "C:\\x\\Notes.lnk", env);
  EXPECT_EQ(entry.Cmd, "C:\\y\\notes.txt");
  EXPECT_EQ(entry.Caption, "notes");
  EXPECT_EQ(env.Calls, (std::vector<std::string>{"picture C:\\y\\notes.txt"}));
}

TEST(StackAdditions, ShortcutWithoutAFileTargetStaysALink) {
  FakeStackEnv env;
  // An empty target stands for a shortcut that leads to no file; the entry then keeps the path of
  // the link itself.
  env.Shortcuts["C:\\x\\Printers.lnk"] = "";
  TDock stack;
  const TStack& entry = AddFileToStack(stack, "C:\\x\\Printers.lnk", env);
  EXPECT_EQ(entry.Cmd, "C:\\x\\Printers.lnk");
  EXPECT_EQ(env.Calls, (std::vector<std::string>{"picture C:\\x\\Printers.lnk"}));
}

TEST(StackAdditions, FolderShowsTheFolderPictureAtOnceWithoutARequest) {
  FakeStackEnv env;
  TDock stack;
  const TStack& entry = AddFolderToStack(stack, "D:\\", env);
  EXPECT_EQ(entry.Caption, "D:\\");  // no base name: the whole path
  ASSERT_TRUE(entry.Image);
  EXPECT_EQ(entry.Image->Width(), 3);
  EXPECT_TRUE(env.Calls.empty());
}

TEST(StackAdditions, ReplacingTheStackIconTakesTheNewPictureAndDroppingClearsBoth) {
  TDock stack;
  // The pictures differ in width, 4 and 5, so that the width tells which one the stack holds.
  SetStackIcon(stack, "C:\\old.png", NewBlankBitmap(4, 4));
  SetStackIcon(stack, "C:\\new.png", NewBlankBitmap(5, 5));
  ASSERT_TRUE(stack.StackIconImage);
  EXPECT_EQ(stack.StackIconImage->Width(), 5);
  EXPECT_EQ(stack.StackIcon, "C:\\new.png");
  // Without a picture the old one must go too, or the stack would show an icon that doesn't belong
  // to its path.
  SetStackIcon(stack, "C:\\broken.png", nullptr);
  EXPECT_FALSE(stack.StackIconImage);
  DropStackIcon(stack);
  EXPECT_TRUE(stack.StackIcon.empty());
}

TEST(StackAdditions, NewStacksStartAutomaticByNameAndChoicesStayInRange) {
  TDock stack;
  // Values other than 0, so that the reset by MakeFolderStack can be seen.
  stack.StackShow = 2;
  stack.StackSort = 3;
  MakeFolderStack(stack);
  EXPECT_TRUE(stack.IsStack && stack.StackIsFolder && stack.IsDirectory);
  EXPECT_EQ(stack.StackShow, 0);
  EXPECT_EQ(stack.StackSort, 0);
  const struct {
    uint8_t Asked, View, Order;
  } cases[] = {{3, 3, 3}, {4, 3, 4}, {5, 3, 4}, {1, 1, 1}};
  // Choices that are too large are cut to the highest allowed, 3 for the view and 4 for the order:
  // asking for 5 gives 3 and 4.
  for (const auto& c : cases) {
    SetStackView(stack, c.Asked);
    SetStackOrder(stack, c.Asked);
    EXPECT_EQ(stack.StackShow, c.View) << int{c.Asked};
    EXPECT_EQ(stack.StackSort, c.Order) << int{c.Asked};
  }
}

}  // namespace
}  // namespace qv
