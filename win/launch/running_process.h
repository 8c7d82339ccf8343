#pragma once

#include <windows.h>

namespace qv::win {

// The first visible top-level window of the process in the desktop's
// z-order; null when it has none.
HWND FirstVisibleTopLevelWindow(DWORD processId);

}  // namespace qv::win
