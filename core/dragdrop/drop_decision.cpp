#include "core/dragdrop/drop_decision.h"

#include "core/dock/shell_place_paths.h"
#include "core/text/ascii_case.h"

namespace qv {

bool TakesFiles(DropTargetKind kind) {
  return kind != DropTargetKind::Other;
}

DropTargetKind DropTargetKindOf(const TDock& item, bool cmdIsFolder, bool dockletTakesFiles) {
  if (item.IsStack)
    return item.StackIsFolder ? DropTargetKind::FolderStack : DropTargetKind::PlainStack;
  if (cmdIsFolder)
    return DropTargetKind::Folder;
  if (EqualsIgnoringAsciiCase(item.Cmd, kTrashPath))
    return DropTargetKind::Trash;
  if (item.DockletIndex >= 0 && dockletTakesFiles)
    return DropTargetKind::AcceptingDocklet;
  return DropTargetKind::Other;
}

bool AcceptsShellDrag(bool ownDragOut, bool stackWindowOpen) {
  return !ownDragOut && !stackWindowOpen;
}

DragOverAction DecideDragOver(const DragOverFacts& facts) {
  if (facts.Decided)
    return DragOverAction::Nothing;
  // Only the item the pointer is on is offered the files: beside the row
  // the drag is still on its way, and a slot may open where it comes down.
  if (facts.HasCandidate && facts.CandidateUnderPointer && TakesFiles(facts.Candidate))
    return facts.CandidateLaunching ? DragOverAction::Nothing : DragOverAction::HoverItem;
  // Higher up, the drag may still be on its way to an item that takes it.
  if (facts.PointY < facts.WindowHeight - kOpenSlotBand)
    return DragOverAction::Nothing;
  return DragOverAction::OpenSlot;
}

DragFeedback FeedbackFor(DraggedContent content, bool ownDragOut, bool stackWindowOpen,
                         const DragOverFacts& facts) {
  if (content != DraggedContent::Files || !AcceptsShellDrag(ownDragOut, stackWindowOpen))
    return {};
  return {true, DecideDragOver(facts)};
}

int32_t DropCandidate(int32_t itemUnderPointer, int32_t itemCount, int32_t x,
                      int32_t panelInnerRight) {
  if (itemUnderPointer >= 0)
    return itemUnderPointer;
  if (itemCount <= 0)
    return -1;
  return x >= panelInnerRight ? itemCount - 1 : 0;
}

DropAction ActionForDrop(bool onItem, DropTargetKind kind) {
  if (!onItem)
    return DropAction::AddItems;
  switch (kind) {
    case DropTargetKind::Folder:
    case DropTargetKind::FolderStack:
      return DropAction::CopyInto;
    case DropTargetKind::PlainStack:
      return DropAction::AddEntries;
    case DropTargetKind::Trash:
      return DropAction::DeleteToBin;
    case DropTargetKind::AcceptingDocklet:
      return DropAction::GiveDocklet;
    case DropTargetKind::Other:
      return DropAction::Nothing;
  }
  return DropAction::Nothing;
}

}  // namespace qv
