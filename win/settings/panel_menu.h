#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <string>

#include "core/navmenu/panel_menu_model.h"
#include "win/common/window_base.h"
#include "win/graphics/gdip_dib.h"
#include "win/settings/drag_window.h"
#include "win/settings/skiner.h"

namespace qv {
class TGdipBitmap;
}

namespace qv::win {

using TXPanelGroup = navmenu::TXPanelGroup;
using TXPanelItem = navmenu::TXPanelItem;

// The settings dialog's side navigation: collapsible groups of items with a
// 16 x 16 picture and a caption. A click or an arrow key selects an item and
// raises OnClickItem. It is a tab stop, takes the arrow keys inside a dialog
// and marks the selected item while it has the focus.
class TXPanelMenu : public TWindowBase, private navmenu::TPanelMenuEvents {
 public:
  TXPanelMenu();
  ~TXPanelMenu() override;

  bool Create(HWND parent, const RECT& bounds, int controlId);
  using TWindowBase::Handle;

  TXPanelGroup* AddGroup(std::string caption);
  TXPanelItem* AddItem(TXPanelGroup* group, std::string caption, std::string name,
                       std::shared_ptr<TGdipBitmap> picture);
  void DeleteItem(TXPanelItem* item);
  void DeleteGroup(TXPanelGroup* group);
  void Clear();
  void SetGroupCaption(TXPanelGroup* group, std::string caption);
  void SetItemCaption(TXPanelItem* item, std::string caption);
  void SetExpanded(TXPanelGroup* group, bool expanded);
  void SelectItem(TXPanelItem* item);
  TXPanelItem* SelectedItem() const { return model_.SelectedItem(); }
  const std::string& ItemName(const TXPanelItem* item) const;

  void SetExpandGroups(bool on) { model_.ExpandGroups = on; }
  void SetMoveItems(bool on) { model_.MoveItems = on; }
  void SetShowBorders(bool on);
  void SetItemHeight(int height) { model_.SetItemHeight(height); }

  // The item under a client point (collapsed groups' items are never hit),
  // and an item's place in client pixels.
  TXPanelItem* ItemAt(int x, int y) { return model_.ItemAt(x, y); }
  RECT ItemClientRect(const TXPanelItem& item) const;
  const navmenu::TPanelMenuModel& Model() const { return model_; }

  // Paints the whole control into `surface` (resized to the client area).
  void PaintTo(TGdipDIB& surface);

  std::function<void(TXPanelItem&)> OnClickItem;
  std::function<void(TXPanelGroup&)> OnClickGroup;

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  // TPanelMenuEvents
  void Repaint() override;
  void ClickItem(TXPanelItem& item) override;
  void ClickGroup(TXPanelGroup& group) override;
  void StartArrowTimer(TXPanelGroup& group) override;
  void StopArrowTimer(TXPanelGroup& group) override;
  void StartSlideTimer() override;
  void StopSlideTimer() override;

  void Paint(HDC dc);
  void OnMouseDown(int x, int y);
  void OnMouseMove(int x, int y);
  void OnMouseUp(int x, int y);
  void OnTimer(UINT_PTR id);
  bool OnKey(WPARAM key);
  void StartDrag(const navmenu::TDragStart& start, int x, int y);
  void UpdateDragHome();
  TGdipDIB DragPicture(const TXPanelItem& item);

  navmenu::TPanelMenuModel model_{*this};
  TGdipDIB buffer_;
  std::unique_ptr<TXDragWindow> dragWindow_;
};

}  // namespace qv::win
