/*
 * Forwards to the two-argument overload with the calling process's own id.
 */
#include "win/windows/minmax_request.h"

#include "win/windows/top_level_window.h"

namespace qv::win {

bool IsForeignTopLevelWindow(HWND window) {
  return IsForeignTopLevelWindow(window, ::GetCurrentProcessId());
}

}  // namespace qv::win
