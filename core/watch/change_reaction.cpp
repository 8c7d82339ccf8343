/*
 * Chooses how the dock answers a change in a watched folder. It only fills in a description,
 * leaving the refilling, drawing and animation to the caller.
 */
#include "core/watch/change_reaction.h"

#include "core/stacks/stack_window_setup.h"
#include "core/text/ascii_case.h"

namespace qv {
namespace {

TDock* FirstWatchingItem(TDock* first, std::string_view folder) {
  for (TDock* item = first; item != nullptr; item = item->Next) {
    // Apart from letter case the texts must be equal, so a trailing backslash on one side prevents
    // a match.
    if (item->IsLocked && EqualsIgnoringAsciiCase(item->Cmd, folder))
      return item;
  }
  return nullptr;
}

bool StackWindowOpen(const TDock& item) {
  return item.StackOpen && item.StackWindow != nullptr;
}

}  // namespace

FolderChangeReaction ReactToFolderChange(TDock* first, std::string_view folder,
                                         ChangeKindSet changes, ChangeKindSet supported) {
  FolderChangeReaction reaction;
  if ((changes & supported) == 0)
    return reaction;
  reaction.Item = FirstWatchingItem(first, folder);
  if (reaction.Item == nullptr)
    return reaction;
  const TDock& item = *reaction.Item;
  reaction.Refill = IsFolderStack(item);
  reaction.RedrawWindow = reaction.Refill && StackWindowOpen(item);
  // With its window open, a folder stack shows the change there; a closed stack or any other item
  // bounces instead.
  reaction.Bounce = !reaction.RedrawWindow;
  return reaction;
}

}  // namespace qv
