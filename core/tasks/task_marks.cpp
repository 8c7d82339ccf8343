/*
 * Carries one report of a started or ended task over to the dock's items. A single walk over the
 * list skips items that cannot run a program or are already in the reported state, matches the
 * rest by path, flips their mark and gathers them for the caller.
 */
#include "core/tasks/task_marks.h"

#include <string_view>

#include "core/dock/shell_place_paths.h"

namespace qv {
namespace {

std::string_view FileNamePart(std::string_view path) {
  // A colon ends the folder part too, so "C:a.exe" gives "a.exe".
  const size_t end = path.find_last_of("\\:");
  return end == std::string_view::npos ? path : path.substr(end + 1);
}

bool CanRun(const TDock& item) {
  return !item.IsBreak && !item.IsStack && !item.IsMinimizedWindow() && item.DockletIndex < 0;
}

bool StandsFor(const TDock& item, std::string_view file, bool explorer, SamePathFn samePath) {
  // A process whose path could not be read stays unknown.
  if (file.empty())
    return false;
  if (samePath(file, item.Cmd))
    return true;
  return explorer && samePath(item.Cmd, kMyComputerPath);
}

bool BeingMoved(const ItemRefs& refs, const TDock* item) {
  return item == refs.AddingItem || item == refs.DeletingItem || item == refs.DragItem;
}

}  // namespace

TaskMarks MarkRunningItems(TDockList& items, const TaskReport& report, SamePathFn samePath) {
  const std::string_view file = report.Task.FileName;
  const bool explorer = samePath(FileNamePart(file), "explorer.exe");
  const bool running = report.State == TaskState::Started;
  TaskMarks marks;
  for (TDock* item = items.First(); item != nullptr; item = item->Next) {
    if (!CanRun(*item) || item->IsRunning == running ||
        !StandsFor(*item, file, explorer, samePath)) {
      continue;
    }
    item->IsRunning = running;
    marks.Changed.push_back(item);
    // An item being added, deleted or dragged still gets its mark and counts as changed; it is
    // only kept out of the redraw list.
    if (!BeingMoved(items.Refs, item))
      marks.Redraw.push_back(item);
  }
  return marks;
}

}  // namespace qv
