/*
 * Finds a process's window by letting EnumWindows pass top-level windows to a callback.
 */
#include "win/launch/running_process.h"

namespace qv::win {
namespace {

struct WindowSearch {
  DWORD processId = 0;
  HWND found = nullptr;
};

// Runs inside EnumWindows: nothing here may throw.
BOOL CALLBACK TakeFirstVisible(HWND window, LPARAM context) noexcept {
  // Points at the caller's local, which outlives the walk because EnumWindows returns only
  // afterwards.
  auto& search = *reinterpret_cast<WindowSearch*>(context);
  DWORD owner = 0;
  ::GetWindowThreadProcessId(window, &owner);
  if (owner != search.processId || !::IsWindowVisible(window))
    return TRUE;
  search.found = window;
  // FALSE ends the walk, so no later window replaces this one.
  return FALSE;
}

}  // namespace

HWND FirstVisibleTopLevelWindow(DWORD processId) {
  WindowSearch search{processId, nullptr};
  ::EnumWindows(TakeFirstVisible, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

}  // namespace qv::win
