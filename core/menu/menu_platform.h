#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "core/menu/menu_look.h"
#include "core/menu/menu_registry.h"
#include "core/util/geometry_types.h"

namespace qv {

class TXMenuItems;

// The two timers of a list window, with the ids its messages carry.
enum class MenuTimer : int32_t { Fade = 1, SubMenu = 2 };
inline constexpr int32_t kMenuFadeIntervalMs = 30;
inline constexpr int32_t kMenuSubMenuDelayMs = 300;

// Who took the focus from a list window.
enum class FocusTaker { PopupWindow, ForeignWindow };

// What a list's window reports, in list (client) coordinates. The window
// turns its messages into these calls and never looks at the entries.
class MenuListEvents {
 public:
  virtual void Hover(int32_t x, int32_t y) = 0;
  virtual void Press(int32_t x, int32_t y) = 0;
  virtual void Leave() = 0;
  virtual void TimerFired(MenuTimer timer) = 0;
  virtual void FocusLost(FocusTaker taker) = 0;

 protected:
  ~MenuListEvents() = default;
};

// One list's popup window and its picture. Drawing goes into the picture
// only; Push shows the picture at the given screen rectangle.
class MenuListWindow {
 public:
  virtual ~MenuListWindow() = default;
  // Sizes the picture to the look, clears it and paints the panel.
  virtual void DrawBackground(const MenuListLook& look) = 0;
  virtual void DrawRow(const MenuListLook& look, int32_t row) = 0;
  virtual void Push(const Rect& screen) = 0;
  // Topmost, without taking the activation.
  virtual void Show(const Rect& screen) = 0;
  virtual void Hide() = 0;
  virtual void StartTimer(MenuTimer timer, int32_t intervalMs) = 0;
  virtual void StopTimer(MenuTimer timer) = 0;
};

// What the menu needs from the windowing side. One platform serves every
// menu of the process and keeps the list of all lists.
class MenuPlatform {
 public:
  MenuPlatform() = default;
  MenuPlatform(const MenuPlatform&) = delete;
  MenuPlatform& operator=(const MenuPlatform&) = delete;
  virtual ~MenuPlatform() = default;

  virtual std::unique_ptr<MenuListWindow> MakeListWindow(TXMenuItems& list,
                                                         MenuListEvents& events) = 0;
  // The caption's width in "arial" 8 pt, whole pixels.
  virtual int32_t CaptionWidth(std::string_view utf8) = 0;
  virtual Size ScreenSize() = 0;
  // The list whose window is under the pointer, if any.
  virtual TXMenuItems* ListUnderPointer() = 0;
  virtual void PlaySound(std::string_view event) = 0;

  // Hides every shown root list.
  void HideAllMenus();
  // A window of the dock lost the focus: the menus close unless the pointer
  // is over one of them (the press that took the focus went to a menu).
  void HideAllMenusOnFocusLoss();
  bool AnyRootShown() const;

  MenuRegistry& Registry() { return registry_; }
  const MenuRegistry& Registry() const { return registry_; }

 private:
  MenuRegistry registry_;
};

}  // namespace qv
