#pragma once

#include <windows.h>

namespace qv::win {

// A live top-level window of a process other than `dockProcess`. The hook
// library and the dock both ask this: the hook before it bothers the dock,
// the dock before it trusts a handle the hook library passed on.
inline bool IsForeignTopLevelWindow(HWND window, DWORD dockProcess) {
  if (window == nullptr || !::IsWindow(window))
    return false;
  if ((::GetWindowLongPtrW(window, GWL_STYLE) & WS_CHILD) != 0)
    return false;
  if (::GetAncestor(window, GA_ROOT) != window)
    return false;
  DWORD process = 0;
  ::GetWindowThreadProcessId(window, &process);
  return process != 0 && process != dockProcess;
}

}  // namespace qv::win
