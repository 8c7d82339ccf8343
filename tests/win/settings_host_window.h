#pragma once

#include <windows.h>

#include <functional>
#include <vector>

#include "win/common/window_base.h"

namespace qv::win::test {

// A plain top-level window to hold the controls under test; it notes the
// messages its children pass up.
class THostWindow : public TWindowBase {
 public:
  explicit THostWindow(int width = 640, int height = 520) {
    CreateHandle({L"QvSettingsTestHost", L"host", WS_OVERLAPPEDWINDOW, 0, RECT{0, 0, width, height},
                  nullptr});
  }

  std::vector<UINT> received;

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_COMMAND || message == WM_NOTIFY || message == WM_HSCROLL)
      received.push_back(message);
    return Default(message, wParam, lParam);
  }
};

inline void PumpMessages() {
  MSG msg;
  while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    ::TranslateMessage(&msg);
    ::DispatchMessageW(&msg);
  }
}

}  // namespace qv::win::test
