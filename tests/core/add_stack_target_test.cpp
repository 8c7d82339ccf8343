/*
 * Checks where an added path ends up and what is stored for it. PlaceAddedPath picks a place from
 * the mode, what is on disk and the dock's items; MakeOtherStack and AddRequestedEntry then shape
 * the stack and its entries. The last test pins the numbers and names that tie file classes to
 * stack types.
 */
#include "core/stacks/add_stack_target.h"

#include <gtest/gtest.h>

#include "core/dock/item_list.h"
#include "core/stacks/stack_additions.h"
#include "support/fake_stack_env.h"

namespace qv {
namespace {

// The program and the picture stack stand before the first Other stack, so the search must pass
// over both, and the second Other stack shows that it stops at the first. File mode makes a
// difference only for a folder: it then goes to the Other stack instead of becoming a stack
// itself.
TEST(AddStackTarget, FoldersBecomeStacksAndEverythingElseGoesToTheFirstOtherStack) {
  TDockList list;
  TDock* program = list.AppendItem(ItemKind::Normal);
  program->Cmd = "C:\\app.exe";
  TDock* pictures = list.AppendItem(ItemKind::Normal);
  MakeHandMadeStack(*pictures);
  pictures->StackType = kStackTypePicture;
  TDock* other = list.AppendItem(ItemKind::Normal);
  MakeOtherStack(*other);
  TDock* secondOther = list.AppendItem(ItemKind::Normal);
  MakeOtherStack(*secondOther);
  const AddStackTarget toOther{AddStackPlace::EntryOfStack, other, false, true};
  const AddStackTarget newFolder{AddStackPlace::NewFolderStack, nullptr, false, false};
  const AddStackTarget newOther{AddStackPlace::NewOtherStack, nullptr, false, false};
  const struct Case {
    const char* What;
    bool AsFile;
    PathOnDisk Disk;
    AddStackTarget Expected;
  } cases[] = {
      {"folder, folder mode", false, PathOnDisk::Folder, newFolder},
      {"folder, file mode", true, PathOnDisk::Folder, toOther},
      {"a picture still goes to Other", false, PathOnDisk::File, toOther},
      {"missing path: a stack of its own", false, PathOnDisk::Missing, newOther},
      {"missing path in file mode too", true, PathOnDisk::Missing, newOther},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    EXPECT_EQ(PlaceAddedPath(c.AsFile, c.Disk, list.First()), c.Expected);
  }
  // With the stack open and its window set, the same target comes back with its last two flags
  // swapped. The address of a local int stands for the window, so no real form is needed.
  int window = 0;
  other->StackOpen = true;
  other->StackWindow = reinterpret_cast<TfrmStack*>(&window);
  EXPECT_EQ(PlaceAddedPath(false, PathOnDisk::File, list.First()),
            (AddStackTarget{AddStackPlace::EntryOfStack, other, true, false}));
  // Without an "Other" stack the file starts one.
  TDockList plain;
  plain.AppendItem(ItemKind::Normal);
  EXPECT_EQ(PlaceAddedPath(false, PathOnDisk::File, plain.First()), newOther);
  EXPECT_EQ(PlaceAddedPath(false, PathOnDisk::File, nullptr), newOther);
}

// The stack starts with a command and a sort order so that the checks prove MakeOtherStack resets
// them, not merely that a new TDock lacks them.
TEST(AddStackTarget, OtherStacksAndTheirEntriesLookAsTheyAreStored) {
  TDock stack;
  stack.Cmd = "left over";
  stack.StackSort = 3;
  MakeOtherStack(stack);
  EXPECT_EQ(stack.Caption, "Other");
  EXPECT_TRUE(stack.Cmd.empty());
  EXPECT_TRUE(stack.IsStack);
  EXPECT_FALSE(stack.StackIsFolder);
  EXPECT_EQ(stack.StackType, kStackTypeOther);
  EXPECT_EQ(stack.StackShow, 0);
  EXPECT_EQ(stack.StackSort, 0);

  test::FakeStackEnv env;
  env.Times["C:\\x\\Notes.lnk"] = {};
  const TStack& link = AddRequestedEntry(stack, "C:\\x\\Notes.lnk", env);
  EXPECT_EQ(link.Cmd, "C:\\x\\Notes.lnk");  // not followed
  EXPECT_EQ(link.Caption, "Notes");
  EXPECT_EQ(AddRequestedEntry(stack, "D:", env).Caption, "D:");
  // The whole call log is compared, so each entry may cause one picture request and no other
  // logged call, in the order the entries were added.
  EXPECT_EQ(env.Calls, (std::vector<std::string>{"picture C:\\x\\Notes.lnk", "picture D:"}));
}

TEST(AddStackTarget, FileClassesMapToStackTypesAndTheirNames) {
  const struct Case {
    FileClass Class;
    uint8_t Type;
    const char* Name;
  } cases[] = {
      {FileClass::Picture, 3, "Picture"}, {FileClass::Video, 1, "Video"},
      {FileClass::Audio, 2, "Audio"},     {FileClass::Text, 4, "Text"},
      {FileClass::Other, 5, "Other"},     {FileClass::Folder, 0, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StackTypeOf(c.Class), c.Type);
    EXPECT_EQ(StackTypeName(c.Type), c.Name);
  }
  // One past the highest type in the table, so the name lookup must also cope with a number that
  // no file class maps to.
  EXPECT_EQ(StackTypeName(6), "");
}

}  // namespace
}  // namespace qv
