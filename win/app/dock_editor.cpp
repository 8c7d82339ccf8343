// Editing an item or a stack entry in the item editor, from the dock menu's
// Edit entry and from a stack window's entry menu. The editor runs its own
// message loop: the dock may lose the item meanwhile, so it is looked for
// again before anything is written back.
#include <algorithm>

#include "core/config/languages.h"
#include "core/editor/item_editor.h"
#include "win/app/dock_window.h"
#include "win/editor/editor_dialog.h"
#include "win/launch/shell_open.h"

namespace qv::win {
namespace {

bool IsFile(const std::string& path) {
  return !path.empty() && ProbePath(path) == PathKind::File;
}

bool IsFolder(const std::string& path) {
  return !path.empty() && ProbePath(path) == PathKind::Folder;
}

bool HoldsEntry(const TDock& stack, const TStack* entry) {
  return std::any_of(stack.StackItems.begin(), stack.StackItems.end(),
                     [entry](const TStack& e) { return &e == entry; });
}

}  // namespace

void TfrmKelvDock::EditFromMenu(TDock* target) {
  dockMenu_->Hide();
  TDock* item = StillOnDock(target);
  if (item == nullptr)
    return;
  // A docklet has its own settings, which its plug-in shows.
  if (item->DockletIndex >= 0) {
    ConfigureDocklet(item);
    return;
  }
  if (item->IsBreak || item->IsMinimizedWindow())
    return;
  EditorSetup setup;
  setup.Fields = FieldsOf(*item);
  setup.Enabling = EnablingForItem(*item);
  setup.Picture = InitialPictureForItem(setup.Enabling, IsFile(item->Icon), item->IsDirectory);
  const auto fields = RunEditor(Handle(), setup);
  item = StillOnDock(target);
  if (!fields || item == nullptr)
    return;
  // The old folder's watch ends before the item names another.
  const bool cmdChanging = fields->Cmd != item->Cmd && !item->IsStack;
  if (cmdChanging)
    StopWatching(*item);
  CopyBack(*fields, *item);
  if (cmdChanging)
    FollowEditedCommand(*item);
  if (!item->IsStack)
    itemEnvironment_->RequestItemPicture(*item);
  if (renderer_) {
    renderer_->PrepareItem(item, SlotDraw::Now);
    renderer_->CommitIcons();
  }
  SaveDockItems();
}

std::optional<EditorFields> TfrmKelvDock::RunEditor(HWND owner, EditorSetup& setup) {
  setup.SelectDirectoryTitle =
      TextOr(services_.languages, TextId::SelectDirectory, "Select a folder");
  // The dock stays up, and open stacks stay open, while the editor is shown.
  editorOpen_ = true;
  const bool closeAllowed = std::exchange(state_.StackCloseAllowed, false);
  auto fields = RunItemEditor(owner, setup);
  state_.StackCloseAllowed = closeAllowed;
  editorOpen_ = false;
  return fields;
}

// A new command may name a folder where the old named a file, or the other
// way round: the item is looked at again as loading the item file does.
void TfrmKelvDock::FollowEditedCommand(TDock& item) {
  const std::string previous = itemEnvironment_->CurrentDirectory();
  if (!item.WorkDir.empty())
    itemEnvironment_->ChangeCurrentDirectory(item.WorkDir);
  item.IsDirectory = itemEnvironment_->FolderExists(item.Cmd);
  if (!item.WorkDir.empty())
    itemEnvironment_->ChangeCurrentDirectory(previous);
  if (item.IsDirectory)
    itemEnvironment_->WatchFolder(item);
  else
    item.IsLocked = false;  // only folders can be watched
}

bool TfrmKelvDock::EditEntry(TfrmStack& window, TStack& entry) {
  TDock* stack = StillOnDock(&window.Dock());
  if (stack == nullptr || !HoldsEntry(*stack, &entry))
    return false;
  EditorSetup setup;
  setup.Fields = FieldsOf(entry);
  setup.Enabling = EnablingForEntry(stack->StackIsFolder, IsFolder(entry.Cmd));
  setup.Picture = InitialPictureForEntry(setup.Enabling, IsFile(entry.Icon));
  const auto fields = RunEditor(window.Handle(), setup);
  stack = StillOnDock(stack);
  if (!fields || stack == nullptr || stack->StackWindow != &window || !HoldsEntry(*stack, &entry))
    return false;
  CopyBack(*fields, entry);
  itemEnvironment_->RequestEntryPicture(*stack, entry);
  SaveDockItems();
  return true;
}

}  // namespace qv::win
