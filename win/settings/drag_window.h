#pragma once

#include <windows.h>

#include <functional>

#include "core/navmenu/panel_menu_model.h"
#include "win/common/window_base.h"
#include "win/graphics/gdip_dib.h"

namespace qv::win {

// A translucent picture of a dragged menu item that follows the pointer and,
// when let go, glides back to its item's place. The menu feeds it pointer
// positions from its own mouse capture while the button is held, so no hook
// is needed.
class TXDragWindow : public TWindowBase {
 public:
  static constexpr BYTE kOpacity = 140;

  // Shows `picture` (premultiplied) at screen (x, y) without taking the focus;
  // (x, y) is also home until told otherwise. A second call does nothing.
  bool ShowAt(int x, int y, TGdipDIB picture);
  // The same, with the pointer's screen position as it was when the move
  // that started the drag arrived (the cursor may be elsewhere by now).
  bool ShowAt(int x, int y, TGdipDIB picture, POINT pointer);
  // Moves by the pointer's travel since the last report (screen pixels).
  void FollowPointer(int screenX, int screenY);
  void SetHomePoint(POINT home) { home_ = home; }
  POINT HomePoint() const { return home_; }
  // Glides home in six 30-ms steps, then hides and calls OnArrived. Once only.
  void ReturnHome();
  bool Returning() const { return returning_; }
  POINT Position() const { return position_; }

  // Runs on the window's own timer: the owner must not free the window from
  // inside it (post itself a note instead).
  std::function<void()> OnArrived;

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void MoveTo(POINT position);
  void ReturnTick();

  TGdipDIB picture_;
  POINT home_{};
  POINT position_{};
  POINT returnStart_{};
  POINT lastPointer_{};
  bool shown_ = false;
  bool returning_ = false;
  int returnStep_ = 0;
};

}  // namespace qv::win
