#pragma once

#include <windows.h>

#include <optional>
#include <string_view>

namespace qv::win {

// The first running process (in the system's listing order) whose
// executable's full path equals `imagePath` (UTF-8), ignoring letter case.
// Processes the dock may not look into are not found. The running task
// tracker will answer this from its own list; until then every call takes a
// fresh process snapshot.
std::optional<DWORD> FindRunningProcess(std::string_view imagePath);

// The first visible top-level window of the process in the desktop's
// z-order; null when it has none.
HWND FirstVisibleTopLevelWindow(DWORD processId);

}  // namespace qv::win
