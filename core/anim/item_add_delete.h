#pragma once

#include "core/dock/dock_item.h"
#include "core/dock/dock_state.h"
#include "core/dock/item_list.h"
#include "core/dock/layout_input.h"

namespace qv {

// What adding an item with the opening animation leaves the dock window to
// do, in this order, before it restarts the opening timer and plays
// "OnAddItem". The caller saves the item file afterwards.
struct AddStart {
  // A reorder slide was cut short: stop its timer, draw this item at its
  // place, CommitIcons.
  TDock* SettledSlide = nullptr;
  // A closing slot was cut short and its item freed: stop the closing timer,
  // relayout without rebuild or forced repaint.
  bool DeletionFinished = false;
  // An opening slot was cut short: PrepareItem of this item with draw,
  // CommitIcons.
  TDock* SettledAdding = nullptr;
};

enum class DeleteMode { Animated, AtOnce };

enum class DeleteOutcome {
  Ignored,    // the item is already closing: nothing to do, no sound
  Animating,  // restart the closing timer
  Freed,      // relayout with a full repaint, save the item file
};

// What deleting an item leaves the dock window to do, in this order; then,
// unless ignored, it plays "OnDeleteItem". The window has already withdrawn
// the item's picture requests, stopped watching its folder and waited for
// its stack window to go. Whatever frees an item, the list also tells its
// free listener, so no thumbnail can outlive the item it was made for.
struct DeleteStart {
  DeleteOutcome Outcome = DeleteOutcome::Ignored;
  // An opening slot was cut short: stop the opening timer, relayout without
  // rebuild or forced repaint.
  bool AddingCut = false;
  // An earlier closing slot was finished and its item freed: stop the
  // closing timer, relayout without rebuild or forced repaint, save the
  // item file.
  bool EarlierDeletionFinished = false;
};

// The list side of adding and removing an item with the slot animations:
// an animation still running is brought to its end first, so that only one
// slot opens or closes at a time.
class ItemAddDelete {
 public:
  ItemAddDelete(TDockList& items, DockState& state) : items_(items), state_(state) {}

  // The item is already in the list.
  AddStart AddItemAnimated(TDock& item);
  DeleteStart DeleteItem(TDock& item, DeleteMode mode, const LayoutInput& input);

 private:
  bool FinishDeletion();

  TDockList& items_;
  DockState& state_;
};

}  // namespace qv
