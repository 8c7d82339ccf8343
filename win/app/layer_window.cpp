/*
 * Creates an unowned layered popup that stays off the taskbar. Its mouse button messages go to the
 * events object and stop here, while a loss of focus gets default handling first and is then
 * passed on to the dock window.
 */
#include "win/app/layer_window.h"

namespace qv::win {

bool TfrmWndLayer::Create(const RECT& bounds) {
  return CreateHandle({.className = L"TfrmWndLayer",
                       .caption = L"",
                       .style = WS_POPUP,
                       .exStyle = WS_EX_LAYERED | WS_EX_TOOLWINDOW,
                       .bounds = bounds,
                       .owner = nullptr});
}

LRESULT TfrmWndLayer::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
      events_.OnLayerMouse(message, wParam, lParam);
      return 0;
    case WM_KILLFOCUS: {
      // Posted rather than sent, so the dock reacts only after this handler is done.
      LRESULT result = Default(message, wParam, lParam);
      ::PostMessageW(dockWindow_, WM_KILLFOCUS, wParam, lParam);
      return result;
    }
    default:
      return Default(message, wParam, lParam);
  }
}

}  // namespace qv::win
