/*
 * Shows, hides and searches a menu tree through its root list, and lets the platform close the
 * root lists of all menus together. Popup closes a root that is still shown, lets the owner's
 * handler prepare the entries, and only then shows the root. Sub-lists are closed by way of their
 * root.
 */
#include "core/menu/popup_menu.h"

#include "core/menu/menu_list_state.h"
#include "core/text/ascii_case.h"

namespace qv {
namespace {

TXMenuItem* FindIn(TXMenuItems& list, std::string_view name) {
  for (int i = 0; i < list.Count(); ++i) {
    if (EqualsIgnoringAsciiCase(list[i].Name, name)) {
      return &list[i];
    }
  }
  for (int i = 0; i < list.Count(); ++i) {
    if (TXMenuItem* found = FindIn(list[i].SubItems(), name)) {
      return found;
    }
  }
  return nullptr;
}

}  // namespace

// Plain new is needed because the list's constructor is private: this class is a friend,
// std::make_unique is not.
TXPopupMenu::TXPopupMenu(MenuPlatform& platform)
    : root_(new TXMenuItems(platform, this, nullptr)) {}

TXPopupMenu::~TXPopupMenu() = default;

TXMenuItems& TXPopupMenu::Items() {
  return *root_;
}

void TXPopupMenu::Popup(int x, int y) {
  MenuEventScope scope(root_->state_->platform.Registry());
  if (root_->Shown()) {
    root_->Hide();
  }
  if (OnPopup) {
    const Handler handler = OnPopup;
    handler(*this);
  }
  root_->Popup(x, y);
}

void TXPopupMenu::Hide() {
  root_->Hide();
}

bool TXPopupMenu::IsShown() const {
  return root_->Shown();
}

TXMenuItem* TXPopupMenu::FindItem(std::string_view name) {
  return FindIn(*root_, name);
}

void MenuPlatform::HideAllMenus() {
  MenuEventScope scope(registry_);
  // Hiding can run OnHideItems, which may add or free lists, so the loop walks a copy of the ids
  // and looks each one up again; a list gone meanwhile comes back null.
  for (uint64_t id : registry_.Ids()) {
    TXMenuItems* list = registry_.Find(id);
    if (list && list->Shown() && !list->ParentItem()) {
      list->Hide();
    }
  }
}

void MenuPlatform::HideAllMenusOnFocusLoss() {
  if (ListUnderPointer()) {
    return;
  }
  HideAllMenus();
}

bool MenuPlatform::AnyRootShown() const {
  bool any = false;
  registry_.ForEach(
      [&any](const TXMenuItems& list) { any = any || (list.Shown() && !list.ParentItem()); });
  return any;
}

}  // namespace qv
