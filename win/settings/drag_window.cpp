/*
 * Shows a picture in a layered window that moves with the pointer and then glides home on a timer.
 * ShowAt must succeed first: it notes home and the pointer's start, and FollowPointer and
 * ReturnHome do nothing before it. ReturnHome ends the following, and ReturnTick then steps the
 * window home, hides it and calls OnArrived.
 */
#include "win/settings/drag_window.h"

#include <utility>

#include "core/navmenu/drag_return.h"

namespace qv::win {

namespace {
constexpr wchar_t kClassName[] = L"TXDragWindow";
constexpr UINT_PTR kReturnTimer = 1;
constexpr UINT kReturnInterval = 30;
}  // namespace

bool TXDragWindow::ShowAt(int x, int y, TGdipDIB picture) {
  POINT pointer{};
  ::GetCursorPos(&pointer);
  return ShowAt(x, y, std::move(picture), pointer);
}

bool TXDragWindow::ShowAt(int x, int y, TGdipDIB picture, POINT pointer) {
  if (shown_)
    return false;
  picture_ = std::move(picture);
  lastPointer_ = pointer;
  home_ = position_ = POINT{x, y};
  const RECT bounds{x, y, x + picture_.Width(), y + picture_.Height()};
  if (Handle() == nullptr && !CreateHandle({kClassName, L"", WS_POPUP,
                                            WS_EX_LAYERED | WS_EX_TOPMOST | WS_EX_TOOLWINDOW |
                                                WS_EX_NOACTIVATE | WS_EX_TRANSPARENT,
                                            bounds, nullptr}))
    return false;
  ::GdiFlush();
  POINT source{0, 0};
  SIZE size{picture_.Width(), picture_.Height()};
  // kOpacity scales the picture's own alpha: 140 of 255 leaves an opaque pixel about 55% opaque.
  BLENDFUNCTION blend{AC_SRC_OVER, 0, kOpacity, AC_SRC_ALPHA};
  ::UpdateLayeredWindow(Handle(), nullptr, &position_, &size, picture_.DC(), &source, 0, &blend,
                        ULW_ALPHA);
  ::ShowWindow(Handle(), SW_SHOWNOACTIVATE);
  shown_ = true;
  return true;
}

void TXDragWindow::MoveTo(POINT position) {
  position_ = position;
  ::SetWindowPos(Handle(), nullptr, position.x, position.y, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TXDragWindow::FollowPointer(int screenX, int screenY) {
  if (!shown_ || returning_)
    return;
  // Only the travel counts, so the grip on the picture is kept: at (100, 50), a pointer going from
  // (110, 60) to (115, 58) moves the window to (105, 48).
  MoveTo(POINT{position_.x + screenX - lastPointer_.x, position_.y + screenY - lastPointer_.y});
  lastPointer_ = POINT{screenX, screenY};
}

void TXDragWindow::ReturnHome() {
  if (!shown_ || returning_)
    return;
  returning_ = true;
  returnStart_ = position_;
  returnStep_ = 0;
  ::SetTimer(Handle(), kReturnTimer, kReturnInterval, nullptr);
}

void TXDragWindow::ReturnTick() {
  // The start is fixed but home_ is read at each tick, so SetHomePoint still counts during the
  // glide.
  const navmenu::TMenuPoint p =
      navmenu::ReturnStep({returnStart_.x, returnStart_.y}, {home_.x, home_.y}, returnStep_);
  MoveTo(POINT{p.X, p.Y});
  // The test uses the value before the increment: steps 0 to kReturnSteps are drawn, and the last
  // goes on to stop the timer and hide the window.
  if (returnStep_++ < navmenu::kReturnSteps)
    return;
  ::KillTimer(Handle(), kReturnTimer);
  ::ShowWindow(Handle(), SW_HIDE);
  if (OnArrived)
    OnArrived();
}

LRESULT TXDragWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_MOUSEACTIVATE:
      return MA_NOACTIVATE;
    case WM_NCHITTEST:
      return HTTRANSPARENT;
    case WM_TIMER:
      if (wParam == kReturnTimer)
        ReturnTick();
      return 0;
    default:
      return Default(message, wParam, lParam);
  }
}

}  // namespace qv::win
