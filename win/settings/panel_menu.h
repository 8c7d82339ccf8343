/*
 * Declares a navigation list whose groups and items are owned by the menu, while callers hold
 * plain pointers to them. AddGroup comes first, since an item names its group by the pointer that
 * call returns. Those pointers serve as handles for later caption changes and selection, and they
 * last as long as the menu does.
 */
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "win/common/window_base.h"
#include "win/graphics/gdip_bitmap.h"

namespace qv::win {

struct TXPanelGroup {
  std::string Caption;
};

struct TXPanelItem {
  // Not owned; it decides under which caption the item's row appears.
  TXPanelGroup* Group = nullptr;
  std::string Caption;
  std::string Name;
  std::shared_ptr<TGdipBitmap> Picture;
};

// The side navigation of the settings dialog: groups of items, one of them
// selected.
class TXPanelMenu : public TWindowBase {
 public:
  bool Create(HWND parent, const RECT& bounds, int controlId);  // child, visible, WS_TABSTOP
  HWND Handle() const { return TWindowBase::Handle(); }
  TXPanelGroup* AddGroup(std::string caption);
  TXPanelItem* AddItem(TXPanelGroup* group, std::string caption, std::string name,
                       std::shared_ptr<TGdipBitmap> picture);
  void SetGroupCaption(TXPanelGroup* group, std::string caption);
  void SetItemCaption(TXPanelItem* item, std::string caption);
  void SetExpanded(TXPanelGroup* group, bool expanded);
  void SelectItem(TXPanelItem* item);  // does not raise OnClickItem
  TXPanelItem* SelectedItem() const;
  const std::string& ItemName(const TXPanelItem* item) const;
  void SetExpandGroups(bool) {}
  void SetMoveItems(bool) {}
  void SetShowBorders(bool) {}
  void SetItemHeight(int height);
  // Raised by a user's pick of an item row, also when it is the one already selected.
  std::function<void(TXPanelItem&)> OnClickItem;
  std::function<void(TXPanelGroup&)> OnClickGroup;

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void Rebuild();
  TXPanelItem* ItemAtRow(int row) const;

  // Null until Create; Rebuild then changes nothing on screen.
  HWND list_ = nullptr;
  std::vector<std::unique_ptr<TXPanelGroup>> groups_;
  std::vector<std::unique_ptr<TXPanelItem>> items_;
  // Points into items_, or is null while nothing is selected.
  TXPanelItem* selected_ = nullptr;
  int itemHeight_ = 20;
};

}  // namespace qv::win
