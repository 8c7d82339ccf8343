/*
 * Owns the entries of one menu level and forwards showing, hiding and clearing to its State. The
 * State can outlive this object: when the list is destroyed during an event, it is handed to the
 * registry instead of being freed at once.
 */
#include "core/menu/menu_list_state.h"

namespace qv {

TXMenuItems::TXMenuItems(MenuPlatform& platform, TXPopupMenu* menu, TXMenuItem* parentItem)
    : state_(std::make_unique<State>(*this, platform, menu, parentItem)) {}

TXMenuItems::~TXMenuItems() {
  if (!state_) {
    return;
  }
  // Runs in both cases, before the state is either parked or freed with this object.
  state_->Retire();
  MenuRegistry& registry = state_->platform.Registry();
  if (registry.InEvent()) {
    // A window of this tree may be handling the event that frees it.
    registry.Park(std::shared_ptr<State>(std::move(state_)));
  }
}

int TXMenuItems::Count() const {
  return static_cast<int>(state_->items.size());
}

TXMenuItem& TXMenuItems::operator[](int index) {
  // at() throws std::out_of_range for a bad index; a negative one becomes a huge size_t and is
  // caught too.
  return *state_->items.at(static_cast<size_t>(index));
}

const TXMenuItem& TXMenuItems::operator[](int index) const {
  return *state_->items.at(static_cast<size_t>(index));
}

TXMenuItem& TXMenuItems::Add() {
  std::unique_ptr<TXMenuItem> entry(new TXMenuItem(this));
  // Taken before the push, so the count equals the new entry's position: the first gets 0.
  entry->state_->index = Count();
  state_->items.push_back(std::move(entry));
  // Entries are held by pointer, so this reference stays valid when the list grows.
  return *state_->items.back();
}

void TXMenuItems::Clear() {
  state_->Clear();
}

void TXMenuItems::Popup(int x, int y) {
  state_->Popup(x, y);
}

void TXMenuItems::Hide() {
  state_->Hide(HideKind::Direct);
}

bool TXMenuItems::Shown() const {
  return state_->shown;
}

TXMenuItem* TXMenuItems::ParentItem() const {
  return state_->parentItem;
}

TXPopupMenu* TXMenuItems::Menu() const {
  return state_->menu;
}

}  // namespace qv
