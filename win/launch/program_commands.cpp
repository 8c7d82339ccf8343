/*
 * Carries out two dock menu commands for an item: showing its folder through the shell and asking
 * its running program to close.
 */
#include "win/launch/program_commands.h"

#include <optional>

#include "core/dock/launch_decision.h"
#include "win/launch/running_process.h"
#include "win/launch/shell_open.h"

namespace qv::win {

bool OpenInExplorer(HWND dockWindow, const TDock& item) {
  const std::string_view folder = ExplorerFolderOf(item);
  if (folder.empty())
    return false;
  return ShellOpen(dockWindow, folder, {}, {});
}

CloseResult CloseProgram(const TDock& item, const TTaskInformer& tasks) {
  const std::optional<DWORD> process = tasks.ProcessOf(item.Cmd);
  if (!process)
    return CloseResult::NotRunning;
  HWND window = FirstVisibleTopLevelWindow(*process);
  if (window == nullptr)
    return CloseResult::NoVisibleWindow;
  ::PostMessageW(window, WM_CLOSE, 0, 0);
  // Posting does not wait for the window, so Asked does not mean that the program has closed.
  return CloseResult::Asked;
}

}  // namespace qv::win
