#pragma once

#include <windows.h>

#include "core/minimize/window_checks.h"

namespace qv::win {

// What can be learnt about a handle another process sent, without trusting
// it: every call here is safe on a stale or made-up handle.
inline ReportedWindowFacts ReportedWindowFactsOf(HWND window, DWORD dockProcess) {
  ReportedWindowFacts facts;
  facts.IsWindow = window != nullptr && ::IsWindow(window);
  if (!facts.IsWindow)
    return facts;
  facts.RootIsItself = ::GetAncestor(window, GA_ROOT) == window;
  facts.IsChild = (::GetWindowLongPtrW(window, GWL_STYLE) & WS_CHILD) != 0;
  DWORD process = 0;
  ::GetWindowThreadProcessId(window, &process);
  facts.OfDockProcess = process == 0 || process == dockProcess;
  facts.IsShellWindow = window == ::GetShellWindow();
  facts.IsDesktopWindow = window == ::GetDesktopWindow();
  facts.IsTaskbar = window == ::FindWindowW(L"Shell_TrayWnd", nullptr);
  facts.IsVisible = ::IsWindowVisible(window) != FALSE;
  return facts;
}

// A live top-level window of a process other than `dockProcess`, and not
// one the desktop itself needs; a minimize also needs it visible. The hook
// library and the dock both ask this: the hook before it bothers the dock,
// the dock before it trusts a handle the hook library passed on.
inline bool IsForeignTopLevelWindow(HWND window, DWORD dockProcess, MinMaxReport report) {
  return CheckReportedWindow(ReportedWindowFactsOf(window, dockProcess), report) ==
         ReportVerdict::Accept;
}

}  // namespace qv::win
