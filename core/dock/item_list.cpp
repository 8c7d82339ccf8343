/*
 * Keeps the dock's items in a doubly linked list that owns them, with first_ as its only stored
 * end. Inserting and moving go through LinkAfter and Unlink, which keep both link directions and
 * first_ in step. Freeing a single item first clears the launch record, docklet numbering and Refs
 * that concern it, and only then unlinks and deletes it.
 */
#include "core/dock/item_list.h"

#include <memory>

namespace qv {

TDock* TDockList::Last() const {
  TDock* item = first_;
  while (item != nullptr && item->Next != nullptr)
    item = item->Next;
  return item;
}

std::size_t TDockList::Count() const {
  std::size_t count = 0;
  for (TDock* item = first_; item != nullptr; item = item->Next)
    ++count;
  return count;
}

TDock* TDockList::NewItem(TDock* after, ItemKind kind) {
  auto* item = new TDock;
  item->IsBreak = kind == ItemKind::Break;
  LinkAfter(item, after);
  return item;
}

void TDockList::FreeItem(TDock* item) {
  if (item == nullptr)
    return;
  if (freeListener_ != nullptr)
    freeListener_->ItemFreeing(*item);
  LaunchList.StopLaunchFeedback(*item);
  // The program window gets its owner back before anything else changes.
  item->MinMaxWindow.reset();
  if (item->DockletIndex >= 0)
    DropDockletInstance(*item);
  ForgetRefsTo(item);
  Unlink(item);
  delete item;  // pictures and stack entries free themselves
}

void TDockList::FreeAllItems() {
  // Clear resets Launching through each record's item, so it has to run before the first item is
  // deleted.
  LaunchList.Clear();
  Refs = ItemRefs{};
  while (first_ != nullptr) {
    std::unique_ptr<TDock> item(first_);
    first_ = item->Next;
    if (freeListener_ != nullptr)
      freeListener_->ItemFreeing(*item);
  }
}

bool TDockList::MoveItem(TDock* item, TDock* target, Placement placement) {
  if (item == nullptr || target == nullptr || item == target)
    return false;
  Unlink(item);
  // Target's Prev is read after the unlinking, so it cannot be the moved item itself. In A B C,
  // moving B before C finds A there and puts B back after A. A null Prev means the front.
  LinkAfter(item, placement == Placement::After ? target : target->Prev);
  return true;
}

void TDockList::LinkAfter(TDock* item, TDock* after) {
  item->Prev = after;
  item->Next = after != nullptr ? after->Next : first_;
  if (item->Next != nullptr)
    item->Next->Prev = item;
  if (after != nullptr) {
    after->Next = item;
  } else {
    first_ = item;
  }
}

void TDockList::Unlink(TDock* item) {
  if (item->Prev != nullptr) {
    item->Prev->Next = item->Next;
  } else {
    first_ = item->Next;
  }
  if (item->Next != nullptr)
    item->Next->Prev = item->Prev;
  item->Prev = nullptr;
  item->Next = nullptr;
}

// Instance numbers of a plug-in stay 0..n-1, so the later ones close the gap.
void TDockList::DropDockletInstance(const TDock& item) {
  if (observer_ != nullptr)
    observer_->DockletInstanceFreed(item.DockletIndex, item.DockletID);
  for (TDock* other = first_; other != nullptr; other = other->Next) {
    if (other != &item && other->DockletIndex == item.DockletIndex &&
        other->DockletID > item.DockletID) {
      // With ids 0, 1, 2 and 1 freed, 2 becomes 1 and 0 stays.
      --other->DockletID;
    }
  }
}

void TDockList::ForgetRefsTo(const TDock* item) {
  // A reference missing from kItemRefMembers would keep pointing at the freed item.
  for (TDock* ItemRefs::*ref : kItemRefMembers) {
    if (Refs.*ref == item)
      Refs.*ref = nullptr;
  }
}

}  // namespace qv
