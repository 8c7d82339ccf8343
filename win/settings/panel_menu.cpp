/*
 * Keeps groups and items as a model and mirrors them as rows of a list box. Changes to captions,
 * contents or the selection go through Rebuild, which refills the list and marks the selected item
 * again. A click travels the other way: the list box notifies this window, HandleMessage turns the
 * row into an item through ItemAtRow, stores it and calls OnClickItem.
 */
#include "win/settings/panel_menu.h"

#include "win/common/utf.h"

namespace qv::win {

bool TXPanelMenu::Create(HWND parent, const RECT& bounds, int controlId) {
  if (!CreateHandle(
          {L"QvXPanelMenu", L"", WS_CHILD | WS_VISIBLE, WS_EX_CONTROLPARENT, bounds, parent}))
    return false;
  ::SetWindowLongPtrW(Handle(), GWLP_ID, controlId);
  list_ = ::CreateWindowExW(0, L"LISTBOX", L"",
                            WS_CHILD | WS_VISIBLE | WS_TABSTOP | LBS_NOTIFY | WS_VSCROLL, 0, 0,
                            bounds.right - bounds.left, bounds.bottom - bounds.top, Handle(),
                            nullptr, ::GetModuleHandleW(nullptr), nullptr);
  ::SendMessageW(list_, WM_SETFONT, reinterpret_cast<WPARAM>(::GetStockObject(DEFAULT_GUI_FONT)),
                 FALSE);
  return list_ != nullptr;
}

TXPanelGroup* TXPanelMenu::AddGroup(std::string caption) {
  groups_.push_back(std::make_unique<TXPanelGroup>(TXPanelGroup{std::move(caption)}));
  Rebuild();
  // The object sits behind a unique_ptr, so this pointer stays good when the vector grows.
  return groups_.back().get();
}

TXPanelItem* TXPanelMenu::AddItem(TXPanelGroup* group, std::string caption, std::string name,
                                  std::shared_ptr<TGdipBitmap> picture) {
  items_.push_back(std::make_unique<TXPanelItem>(
      TXPanelItem{group, std::move(caption), std::move(name), std::move(picture)}));
  Rebuild();
  return items_.back().get();
}

void TXPanelMenu::SetGroupCaption(TXPanelGroup* group, std::string caption) {
  group->Caption = std::move(caption);
  Rebuild();
}

void TXPanelMenu::SetItemCaption(TXPanelItem* item, std::string caption) {
  item->Caption = std::move(caption);
  Rebuild();
}

void TXPanelMenu::SetExpanded(TXPanelGroup*, bool) {}

void TXPanelMenu::SetItemHeight(int height) {
  itemHeight_ = height;
  if (list_ != nullptr)
    ::SendMessageW(list_, LB_SETITEMHEIGHT, 0, height);
}

void TXPanelMenu::SelectItem(TXPanelItem* item) {
  // Null is allowed and leaves no row selected.
  selected_ = item;
  Rebuild();
}

TXPanelItem* TXPanelMenu::SelectedItem() const {
  return selected_;
}

const std::string& TXPanelMenu::ItemName(const TXPanelItem* item) const {
  return item->Name;
}

// Rows: each group's caption, then its items indented.
void TXPanelMenu::Rebuild() {
  if (list_ == nullptr)
    return;
  ::SendMessageW(list_, LB_RESETCONTENT, 0, 0);
  // Stays -1 when no row matches selected_, and LB_SETCURSEL then clears the selection. That
  // message sends no LBN_SELCHANGE, so a rebuild does not come back as a click.
  int selectedRow = -1;
  for (const auto& group : groups_) {
    ::SendMessageW(list_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Widen(group->Caption).c_str()));
    // Items keep their order of adding within a group: a1 in A, b1 in B, then a2 in A give the
    // rows A, a1, a2, B, b1. An item whose group is not in groups_ gets no row.
    for (const auto& item : items_) {
      if (item->Group != group.get())
        continue;
      const LRESULT row = ::SendMessageW(
          list_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Widen("    " + item->Caption).c_str()));
      ::SendMessageW(list_, LB_SETITEMDATA, row, reinterpret_cast<LPARAM>(item.get()));
      if (item.get() == selected_)
        selectedRow = static_cast<int>(row);
    }
  }
  ::SendMessageW(list_, LB_SETCURSEL, selectedRow, 0);
}

TXPanelItem* TXPanelMenu::ItemAtRow(int row) const {
  const LRESULT data = ::SendMessageW(list_, LB_GETITEMDATA, row, 0);
  // Group rows were given no item data, so they read as null, the same answer as for a row that
  // does not exist, such as -1.
  return data == LB_ERR ? nullptr : reinterpret_cast<TXPanelItem*>(data);
}

LRESULT TXPanelMenu::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COMMAND && reinterpret_cast<HWND>(lParam) == list_ &&
      HIWORD(wParam) == LBN_SELCHANGE) {
    const int row = static_cast<int>(::SendMessageW(list_, LB_GETCURSEL, 0, 0));
    TXPanelItem* item = ItemAtRow(row);
    if (item == nullptr) {
      Rebuild();  // a group row: the selection stays on the item
      return 0;
    }
    // Stored before the call, so a handler that asks SelectedItem already gets the new item.
    selected_ = item;
    if (OnClickItem)
      OnClickItem(*item);
    return 0;
  }
  return Default(message, wParam, lParam);
}

}  // namespace qv::win
