#pragma once

#include <windows.h>

#include <vector>

#include "core/menu/menu_platform.h"
#include "core/sound/dock_sounds.h"
#include "win/common/unique_handle.h"
#include "win/graphics/gdip_dib.h"
#include "win/menu/popup_list_window.h"

namespace qv::win {

// The windowing side of every popup menu of the process. Made once at
// start-up, after GDI+ and before the dock window; it registers the window
// class "TXPopupWindow" and makes the hidden window that owns every popup
// (so none shows on the taskbar). Its destructor undoes both; every menu
// must be gone by then.
//
// While a root list is shown, Escape is taken as a hot key of the owner
// window and closes the menus: the popups never hold the focus, so their
// own keyboard never sees it.
class TPopupWindows final : public MenuPlatform, private TPopupMessageTarget {
 public:
  explicit TPopupWindows(TDockSounds& sounds);
  ~TPopupWindows() override;

  // Null while no instance exists.
  static TPopupWindows* Current();

  std::unique_ptr<MenuListWindow> MakeListWindow(TXMenuItems& list,
                                                 MenuListEvents& events) override;
  int32_t CaptionWidth(std::string_view utf8) override;
  Size ScreenSize() override;
  TXMenuItems* ListUnderPointer() override;
  void PlaySound(std::string_view event) override;

  // True for the popup window of any list.
  bool IsPopupWindow(HWND window) const;
  // The window of a list; null for a list of another platform.
  TPopupListWindow* WindowOf(const TXMenuItems& list) const;
  HWND OwnerWindow() const { return owner_.get(); }

  // For the list windows.
  void Register(TPopupListWindow& window);
  void Unregister(TPopupListWindow& window);
  // A list was shown or hidden: Escape is taken only while a root is shown.
  void VisibilityChanged();

  static constexpr const wchar_t* kClassName = L"TXPopupWindow";
  static constexpr int kEscapeHotKey = 0x5158;  // any id below 0xC000

 private:
  LRESULT OnMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;

  TDockSounds& sounds_;
  bool classRegistered_ = false;
  bool escapeTaken_ = false;
  TGdipDIB measure_{1, 1};
  std::vector<TPopupListWindow*> windows_;
  UniqueWindow owner_;
};

// Hides every shown root list of every menu; nothing without an instance.
void HideAllMenus();
// True when the window is the popup window of any list.
bool IsPopupWindow(HWND window);
// For a dock window that lost the focus: closes the menus unless the
// pointer is over one of them.
void HideAllMenusOnFocusLoss();

}  // namespace qv::win
