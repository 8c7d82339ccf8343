/*
 * Holds one menu entry's state and passes changes on to the list it belongs to. Caption and check
 * mark changes only redraw the entry at its index, while a visibility change has the whole list
 * measured again, since hidden entries take up no height.
 */
#include "core/menu/menu_list_state.h"

namespace qv {

TXMenuItem::TXMenuItem(TXMenuItems* parent) : state_(std::make_unique<State>()) {
  // The parent is dereferenced at once and so must not be null. The index is set afterwards by
  // TXMenuItems::Add.
  state_->parent = parent;
  TXMenuItems::State& list = *parent->state_;
  // Every entry gets its own list, even if it stays empty; a Count() above 0 is what marks a
  // sub-menu.
  state_->subItems.reset(new TXMenuItems(list.platform, list.menu, this));
}

TXMenuItem::~TXMenuItem() = default;

const std::string& TXMenuItem::Caption() const {
  return state_->caption;
}

void TXMenuItem::SetCaption(std::string caption) {
  state_->caption = std::move(caption);
  if (state_->parent) {
    state_->parent->state_->DrawEntry(state_->index);
  }
}

bool TXMenuItem::IsSeparator() const {
  return state_->caption == "-";
}

bool TXMenuItem::Checked() const {
  return state_->checked;
}

void TXMenuItem::SetChecked(bool checked) {
  // An unchanged value returns early and spares the redraw.
  if (state_->checked == checked) {
    return;
  }
  state_->checked = checked;
  if (state_->parent) {
    state_->parent->state_->DrawEntry(state_->index);
  }
}

bool TXMenuItem::Visible() const {
  return state_->visible;
}

void TXMenuItem::SetVisible(bool visible) {
  if (state_->visible == visible) {
    return;
  }
  state_->visible = visible;
  if (state_->parent) {
    state_->parent->state_->Remeasure();
  }
}

int TXMenuItem::Index() const {
  return state_->index;
}

TXMenuItems* TXMenuItem::Parent() const {
  return state_->parent;
}

TXMenuItems& TXMenuItem::SubItems() {
  return *state_->subItems;
}

const TXMenuItems& TXMenuItem::SubItems() const {
  return *state_->subItems;
}

}  // namespace qv
