#pragma once

#include <windows.h>

#include "core/dock/dock_item.h"
#include "win/tasks/task_informer.h"

namespace qv::win {

// The dock menu's "open in Explorer": a folder stack's folder, or the
// folder that holds the item's Cmd. False when there is no folder to show or
// the shell refused.
bool OpenInExplorer(HWND dockWindow, const TDock& item);

enum class CloseResult { NotRunning, NoVisibleWindow, Asked };

// The dock menu's "close the program": asks the first visible top-level
// window of the first process in the task list whose executable is the
// item's Cmd to close (WM_CLOSE, posted). The program may still ask the user
// or refuse.
CloseResult CloseProgram(const TDock& item, const TTaskInformer& tasks);

}  // namespace qv::win
