#pragma once

#include <windows.h>

#include "core/minimize/window_checks.h"

namespace qv::win {

// The hook library hands over whatever handle it saw. The dock acts only on
// live top-level windows of other processes; anything else is answered 0.
bool IsForeignTopLevelWindow(HWND window, MinMaxReport report);

}  // namespace qv::win
