/*
 * Creates an ownerless popup of zero size, then settles its extended style once the handle exists.
 */
#include "win/app/application_window.h"

namespace qv::win {

bool TApplicationWindow::Create() {
  if (!CreateHandle({.className = L"TApplication",
                     .caption = L"Quorvane Dock",
                     .style = WS_POPUP,
                     .exStyle = WS_EX_TOOLWINDOW,
                     .bounds = {0, 0, 0, 0},
                     .owner = nullptr})) {
    return false;
  }
  // WS_EX_APPWINDOW would force a taskbar button, so it is cleared; the other bits stay as read.
  LONG_PTR ex = ::GetWindowLongPtrW(Handle(), GWL_EXSTYLE);
  ::SetWindowLongPtrW(Handle(), GWL_EXSTYLE, (ex | WS_EX_TOOLWINDOW) & ~WS_EX_APPWINDOW);
  return true;
}

}  // namespace qv::win
