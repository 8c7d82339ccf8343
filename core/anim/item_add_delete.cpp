#include "core/anim/item_add_delete.h"

#include <utility>

#include "core/anim/slot_animation.h"

namespace qv {

AddStart ItemAddDelete::AddItemAnimated(TDock& item) {
  AddStart start;
  start.SettledSlide = std::exchange(items_.Refs.SlideItem, nullptr);
  if (start.SettledSlide == items_.Refs.DeletingItem)
    start.SettledSlide = nullptr;  // about to be freed: nothing left to draw
  start.DeletionFinished = FinishDeletion();
  start.SettledAdding = std::exchange(items_.Refs.AddingItem, nullptr);
  items_.Refs.AddingItem = &item;
  state_.SlotWidth = 0;
  return start;
}

// Each delete gets its own closing slot: one that is still closing is
// finished first rather than forgotten, which would leave its item on the
// dock for good.
DeleteStart ItemAddDelete::DeleteItem(TDock& item, DeleteMode mode, const LayoutInput& input) {
  DeleteStart start;
  if (&item == items_.Refs.DeletingItem)
    return start;
  if (items_.Refs.AddingItem != nullptr) {
    items_.Refs.AddingItem = nullptr;
    state_.SlotWidth = input.IconSize + input.BorderIcon;
    start.AddingCut = true;
  }
  if (mode == DeleteMode::AtOnce) {
    items_.FreeItem(&item);
    start.Outcome = DeleteOutcome::Freed;
    return start;
  }
  start.EarlierDeletionFinished = FinishDeletion();
  items_.Refs.DeletingItem = &item;
  state_.SlotWidth = SlotTarget(item, input);
  start.Outcome = DeleteOutcome::Animating;
  return start;
}

bool ItemAddDelete::FinishDeletion() {
  TDock* deleting = items_.Refs.DeletingItem;
  if (deleting == nullptr)
    return false;
  items_.FreeItem(deleting);  // also forgets it as the deleting item
  state_.SlotWidth = 0;
  return true;
}

}  // namespace qv
