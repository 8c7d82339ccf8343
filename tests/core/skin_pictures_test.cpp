/*
 * Fills a dock list with one item of several kinds and checks which of them are picked to get a
 * picture from the skin. The result has three lists: dock items, entries inside stacks, and the
 * open-folder entries of stacks. They hold pointers to the items themselves, which the test
 * compares by address.
 */
#include "core/skins/skin_pictures.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "core/dock/item_list.h"
#include "core/dock/shell_place_paths.h"
#include "core/stacks/stack_entry.h"

namespace qv {
namespace {

TDock* Append(TDockList& list, const std::string& cmd) {
  TDock* item = list.AppendItem(ItemKind::Normal);
  item->Cmd = cmd;
  return item;
}

TEST(SkinPicturesTest, FoldersPlacesAndFolderEntriesFollowTheSkin) {
  TDockList list;
  TDock* folder = Append(list, "C:\\Work");
  folder->IsDirectory = true;
  TDock* trash = Append(list, std::string(kTrashPath));
  Append(list, "C:\\Apps\\tool.exe");
  TDock* docklet = Append(list, "");
  docklet->DockletIndex = 0;
  list.AppendItem(ItemKind::Break);
  TDock* stack = Append(list, "C:\\Work");
  stack->IsStack = true;
  for (const char* cmd : {"C:\\Work", "C:\\Work\\Sub", "C:\\Work\\notes.txt", "C:\\Gone"})
    stack->StackItems.push_back(TStack{.Cmd = cmd});
  stack->StackItems.front().IsOpenFolder = true;
  // Taken after the last push_back, so that adding entries can't leave it dangling.
  TStack* sub = &*std::next(stack->StackItems.begin());

  // Says yes to the two folders and no to notes.txt and C:\Gone, which is why just one ordinary
  // stack entry is found.
  const auto exists = [](const std::string& path) {
    return path == "C:\\Work" || path == "C:\\Work\\Sub";
  };
  const SkinPictureTargets targets = FindSkinPictures(list, exists);

  // The stack has the same path as the plain folder but is not among the items.
  ASSERT_EQ(targets.Items.size(), 2u);
  EXPECT_EQ(targets.Items[0], folder);
  EXPECT_EQ(targets.Items[1], trash);
  ASSERT_EQ(targets.Entries.size(), 1u);
  EXPECT_EQ(targets.Entries[0].Stack, stack);
  EXPECT_EQ(targets.Entries[0].Item, sub);
  ASSERT_EQ(targets.OpenFolderEntries.size(), 1u);
  EXPECT_EQ(targets.OpenFolderEntries[0].Item, &stack->StackItems.front());
}

}  // namespace
}  // namespace qv
