#include "win/menu/popup_list_window.h"

#include <windowsx.h>

#include "win/dock/layered_commit.h"
#include "win/menu/popup_painter.h"
#include "win/menu/popup_windows.h"

namespace qv::win {

TPopupListWindow::TPopupListWindow(TPopupWindows& windows, TXMenuItems& list,
                                   MenuListEvents& events)
    : windows_(windows), list_(list), events_(events) {
  windows_.Register(*this);
}

TPopupListWindow::~TPopupListWindow() {
  windows_.Unregister(*this);
  if (window_) {
    ::SetWindowLongPtrW(window_.get(), GWLP_USERDATA, 0);
    window_.reset();
    windows_.VisibilityChanged();
  }
}

HWND TPopupListWindow::EnsureWindow() {
  if (window_)
    return window_.get();
  TPopupMessageTarget* target = this;
  HWND window = ::CreateWindowExW(
      WS_EX_LAYERED | WS_EX_TOPMOST | WS_EX_TOOLWINDOW, TPopupWindows::kClassName, L"", WS_POPUP, 0,
      0, 1, 1, windows_.OwnerWindow(), nullptr, ::GetModuleHandleW(nullptr), target);
  window_.reset(window);
  return window;
}

void TPopupListWindow::DrawBackground(const MenuListLook& look) {
  PaintMenuPanel(surface_, look);
}

void TPopupListWindow::DrawRow(const MenuListLook& look, int32_t row) {
  PaintMenuRow(surface_, look, row);
}

void TPopupListWindow::Push(const Rect& screen) {
  HWND window = EnsureWindow();
  if (window == nullptr || surface_.DC() == nullptr)
    return;
  ::GdiFlush();
  POINT place{screen.Left, screen.Top};
  SIZE size{surface_.Width(), surface_.Height()};
  POINT source{0, 0};
  BLENDFUNCTION blend = DockBlend();
  ::UpdateLayeredWindow(window, nullptr, &place, &size, surface_.DC(), &source, 0, &blend,
                        ULW_ALPHA);
}

void TPopupListWindow::Show(const Rect& screen) {
  HWND window = EnsureWindow();
  if (window == nullptr)
    return;
  ::SetWindowPos(window, HWND_TOPMOST, screen.Left, screen.Top, screen.Width(), screen.Height(),
                 SWP_NOACTIVATE);
  ::ShowWindow(window, SW_SHOWNOACTIVATE);
  windows_.VisibilityChanged();
}

void TPopupListWindow::Hide() {
  if (!window_)
    return;
  ::ShowWindow(window_.get(), SW_HIDE);
  windows_.VisibilityChanged();
}

void TPopupListWindow::StartTimer(MenuTimer timer, int32_t intervalMs) {
  if (HWND window = EnsureWindow())
    ::SetTimer(window, static_cast<UINT_PTR>(timer), static_cast<UINT>(intervalMs), nullptr);
}

void TPopupListWindow::StopTimer(MenuTimer timer) {
  if (window_)
    ::KillTimer(window_.get(), static_cast<UINT_PTR>(timer));
}

// A click may free this object (its list's owner clears or frees the menu):
// nothing of it is touched once an event has been handed on.
void TPopupListWindow::Dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
  MenuListEvents& events = events_;
  const int x = GET_X_LPARAM(lParam);
  const int y = GET_Y_LPARAM(lParam);
  switch (message) {
    case WM_MOUSEMOVE: {
      TRACKMOUSEEVENT track{sizeof(TRACKMOUSEEVENT), TME_LEAVE, window_.get(), 0};
      ::TrackMouseEvent(&track);
      events.Hover(x, y);
      break;
    }
    case WM_LBUTTONDOWN:
      events.Press(x, y);
      break;
    case WM_MOUSELEAVE:
      events.Leave();
      break;
    case WM_TIMER:
      if (wParam == static_cast<WPARAM>(MenuTimer::Fade) ||
          wParam == static_cast<WPARAM>(MenuTimer::SubMenu))
        events.TimerFired(static_cast<MenuTimer>(wParam));
      break;
    case WM_KILLFOCUS:
      events.FocusLost(windows_.IsPopupWindow(::GetForegroundWindow()) ? FocusTaker::PopupWindow
                                                                       : FocusTaker::ForeignWindow);
      break;
    default:
      break;
  }
}

LRESULT TPopupListWindow::OnMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // A click on the menu leaves the focus where it was. Were the menu to
  // take it, the window that had it would hear of its loss only later, and
  // under Wine that report can arrive after the menu has opened again,
  // closing it at once.
  if (message == WM_MOUSEACTIVATE)
    return MA_NOACTIVATE;
  Dispatch(message, wParam, lParam);
  return ::DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace qv::win
