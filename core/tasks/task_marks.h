#pragma once

#include <vector>

#include "core/dock/item_list.h"
#include "core/tasks/task_info.h"

namespace qv {

// The items a started or ended task changes, and which of them the dock
// redraws.
struct TaskMarks {
  std::vector<TDock*> Changed;  // IsRunning now follows the report
  std::vector<TDock*> Redraw;   // the changed ones that are not being added, deleted or dragged
};

// Sets IsRunning on the items that stand for the task's program: those
// whose Cmd is its file, ignoring case, and, for the shell's
// "explorer.exe", the My computer item. Separators, stacks, minimized
// windows and docklets are never marked; items already in the reported
// state are left alone.
TaskMarks MarkRunningItems(TDockList& items, const TaskReport& report, SamePathFn samePath);

}  // namespace qv
