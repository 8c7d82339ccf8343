#pragma once

#include <cstdint>

#include "core/dock/dock_item.h"

namespace qv {

// What an item is to files dragged onto it from the shell.
enum class DropTargetKind {
  Folder,            // a folder item: the files are copied into it
  FolderStack,       // a stack that mirrors a folder: the same
  PlainStack,        // a hand-made stack: the files become entries
  Trash,             // the files go to the recycle bin
  AcceptingDocklet,  // a docklet whose plug-in takes files
  Other,             // programs, documents, other places, refusing docklets
};

bool TakesFiles(DropTargetKind kind);

// The item's kind as a drop target. `cmdIsFolder`: its command names an
// existing folder; `dockletTakesFiles`: its plug-in accepts drops.
DropTargetKind DropTargetKindOf(const TDock& item, bool cmdIsFolder, bool dockletTakesFiles);

// Whether a shell drag may enter at all: not while the dock drags a file
// of its own out, nor while a stack window is open.
bool AcceptsShellDrag(bool ownDragOut, bool stackWindowOpen);

// The first decision of a drag, made where it first moves over the dock.
enum class DragOverAction {
  Nothing,    // decided already, or too high above the dock to open a slot
  HoverItem,  // the candidate takes the files: it is highlighted
  OpenSlot,   // a new item's slot opens after the candidate
};

struct DragOverFacts {
  bool Decided = false;       // a slot is open or an item highlighted
  bool HasCandidate = false;  // false on an empty dock
  // The candidate stands under the pointer, not just at the end it is
  // nearest to.
  bool CandidateUnderPointer = false;
  DropTargetKind Candidate = DropTargetKind::Other;
  bool CandidateLaunching = false;  // bouncing: not highlighted
  int32_t PointY = 0;               // in the dock window
  int32_t WindowHeight = 0;
};

// Slots open only near the bottom of the dock window.
inline constexpr int32_t kOpenSlotBand = 40;

DragOverAction DecideDragOver(const DragOverFacts& facts);

// What a drag carries: the dock takes only file lists without empty names.
enum class DraggedContent { Files, FilesWithAnEmptyName, NoFileList };

// The whole answer to a drag that enters and moves over the dock: whether
// it is taken (the "link" effect) or refused (no effect), and what the dock
// shows for it.
struct DragFeedback {
  bool Accepted = false;
  DragOverAction Action = DragOverAction::Nothing;
};

DragFeedback FeedbackFor(DraggedContent content, bool ownDragOut, bool stackWindowOpen,
                         const DragOverFacts& facts);

// The item a drag over the dock is about: the one under the pointer, else
// the last one right of the panel's inner right edge, else the first; -1
// on an empty dock.
int32_t DropCandidate(int32_t itemUnderPointer, int32_t itemCount, int32_t x,
                      int32_t panelInnerRight);

// What a drop does with its files, by what it was dropped on.
enum class DropAction {
  Nothing,      // an item that takes no files: the drop changes nothing
  CopyInto,     // one shell copy of all the files into the item's folder
  DeleteToBin,  // one shell delete of all the files, with undo
  AddEntries,   // each file (a shortcut's target) becomes a stack entry
  GiveDocklet,  // each file goes to the plug-in
  AddItems,     // each file becomes a dock item where the slot opened
};

DropAction ActionForDrop(bool onItem, DropTargetKind kind);

}  // namespace qv
