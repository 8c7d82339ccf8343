// The dock's side of folder watching: which folders are watched, what a
// change in one of them does, and the menu's "watching" switch.
#include "core/dock/item_file.h"
#include "core/watch/change_reaction.h"
#include "win/app/dock_window.h"
#include "win/watch/watch_log.h"

namespace qv::win {

void TfrmKelvDock::StartFolderWatcher() {
  finderChanges_ = std::make_unique<TFinderChanges>(
      uiQueue_,
      [this](const std::string& folder, ChangeKindSet changes) { FolderChanged(folder, changes); });
}

// Only folders were watched: an item that is not one may share its Cmd with
// another item's watched folder, whose watch must stay.
void TfrmKelvDock::StopWatching(const TDock& item) {
  if (finderChanges_ && item.IsDirectory)
    finderChanges_->RemoveWatch(item.Cmd);
}

void TfrmKelvDock::StopFolderWatcher() {
  if (finderChanges_)
    finderChanges_->RemoveAllWatches();
}

void TfrmKelvDock::FolderChanged(const std::string& folder, ChangeKindSet changes) {
  if (!renderer_ || !itemEnvironment_)
    return;
  const FolderChangeReaction reaction =
      ReactToFolderChange(items_.First(), folder, changes, options_.ChangeKinds);
  // An item on its way out reacts to nothing.
  if (reaction.Item == nullptr || reaction.Item == items_.Refs.DeletingItem)
    return;
  if (reaction.Refill)
    RefillFolderStack(*reaction.Item);
  if (reaction.Bounce)
    StartBounceOf(*reaction.Item);
}

// The worker waits meanwhile: the old entries' requests are withdrawn before
// the entries go, and the remembered pictures are not drawn over by the ones
// the fill asked for.
void TfrmKelvDock::RefillFolderStack(TDock& stack) {
  {
    const TIconWorker::PauseScope paused(worker_);
    itemEnvironment_->FillFolderStack(stack);
    LoadSpecialIcons(items_, programFolder_ + "DockItems.xml", *itemEnvironment_);
  }
  NoteRefill(stack.StackItems.size());
  if (stack.StackItems.empty()) {
    // Nothing is left to show: its windows go as if the item went.
    FinishStacksOf(stack);
  } else {
    for (auto& window : stackWindows_) {
      if (&window->Dock() == &stack)
        window->EntriesRefilled();
    }
  }
  renderer_->PrepareItem(&stack, SlotDraw::Now);
  PresentIcons();
}

void TfrmKelvDock::ConnectWatchingCommand() {
  // The click has toggled the check mark already.
  dockMenu_->FindItem("N43")->OnClick = [this](TXMenuItem& entry) {
    SetWatching(items_.Refs.MenuTarget, entry.Checked());
  };
}

void TfrmKelvDock::SetWatching(TDock* target, bool watching) {
  TDock* item = StillOnDock(target);
  if (item == nullptr)
    return;
  item->IsLocked = watching;
  SaveDockItems();
}

}  // namespace qv::win
