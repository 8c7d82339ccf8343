/*
 * Runs the shared window check with the calling process as the dock's.
 */
#include "win/hook/minmax_request.h"

#include "win/hook/top_level_window.h"

namespace qv::win {

bool IsForeignTopLevelWindow(HWND window, MinMaxReport report) {
  return IsForeignTopLevelWindow(window, ::GetCurrentProcessId(), report);
}

}  // namespace qv::win
