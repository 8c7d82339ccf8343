/*
 * Makes a child window that paints a plain button-face background and relays its controls'
 * messages to its parent, so the parent can handle them as if the controls were its own.
 */
#include "win/settings/gradient_panel.h"

namespace qv::win {

bool TXPanel::Create(HWND parent, const RECT& bounds) {
  return CreateHandle({L"QvXPanel", L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN,
                       WS_EX_CONTROLPARENT, bounds, parent});
}

void TXPanel::SetPicture(std::shared_ptr<TGdipBitmap> picture) {
  picture_ = std::move(picture);
}

void TXPanel::SetColors(uint32_t color1, uint32_t color2) {
  color1_ = color1;
  color2_ = color2;
}

LRESULT TXPanel::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
    case WM_NOTIFY:
    case WM_HSCROLL:
    case WM_VSCROLL:
    case WM_DRAWITEM:
      // Sent rather than posted: the structures behind lParam stay valid during the call, and the
      // parent's answer goes back to the control.
      return ::SendMessageW(::GetParent(Handle()), message, wParam, lParam);
    case WM_ERASEBKGND: {
      RECT client;
      ::GetClientRect(Handle(), &client);
      ::FillRect(reinterpret_cast<HDC>(wParam), &client, ::GetSysColorBrush(COLOR_BTNFACE));
      // Nonzero tells Windows the background is already erased.
      return 1;
    }
    default:
      return Default(message, wParam, lParam);
  }
}

}  // namespace qv::win
