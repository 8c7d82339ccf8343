#pragma once

#include <windows.h>

#include "core/menu/menu_platform.h"
#include "win/common/unique_handle.h"
#include "win/graphics/gdip_dib.h"

namespace qv::win {

class TPopupWindows;

// What the popup window class delivers a message to.
class TPopupMessageTarget {
 public:
  virtual LRESULT OnMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) = 0;

 protected:
  ~TPopupMessageTarget() = default;
};

// The popup window of one list: a borderless, topmost, per-pixel-alpha
// window owned by the hidden owner window, made on first use. It turns its
// messages into the list's events and shows the pictures the list paints.
class TPopupListWindow final : public MenuListWindow, public TPopupMessageTarget {
 public:
  TPopupListWindow(TPopupWindows& windows, TXMenuItems& list, MenuListEvents& events);
  ~TPopupListWindow() override;

  void DrawBackground(const MenuListLook& look) override;
  void DrawRow(const MenuListLook& look, int32_t row) override;
  void Push(const Rect& screen) override;
  void Show(const Rect& screen) override;
  void Hide() override;
  void StartTimer(MenuTimer timer, int32_t intervalMs) override;
  void StopTimer(MenuTimer timer) override;

  LRESULT OnMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;

  HWND Handle() const { return window_.get(); }
  TXMenuItems& List() const { return list_; }
  const TGdipDIB& Surface() const { return surface_; }

 private:
  HWND EnsureWindow();
  void Dispatch(UINT message, WPARAM wParam, LPARAM lParam);

  TPopupWindows& windows_;
  TXMenuItems& list_;
  MenuListEvents& events_;
  TGdipDIB surface_{1, 1};
  // Last: the window goes first, so no message reaches a half-freed object.
  UniqueWindow window_;
};

}  // namespace qv::win
