#include "core/tasks/task_diff.h"

#include <algorithm>

namespace qv {
namespace {

bool HoldsId(std::span<const TTaskInfo> tasks, uint32_t id) {
  return std::any_of(tasks.begin(), tasks.end(),
                     [id](const TTaskInfo& t) { return t.ProcessID == id; });
}

bool HoldsFile(std::span<const TTaskInfo> tasks, std::string_view file, SamePathFn samePath) {
  return std::any_of(tasks.begin(), tasks.end(),
                     [&](const TTaskInfo& t) { return samePath(t.FileName, file); });
}

bool TakePendingLaunch(std::vector<std::string>& pending, std::string_view file,
                       SamePathFn samePath) {
  auto found = std::find_if(pending.begin(), pending.end(),
                            [&](const std::string& path) { return samePath(path, file); });
  if (found == pending.end())
    return false;
  pending.erase(found);
  return true;
}

}  // namespace

std::vector<TaskReport> DiffTasks(std::span<const TTaskInfo> previous,
                                  std::span<const TTaskInfo> current,
                                  std::vector<std::string>& pendingLaunches, SamePathFn samePath) {
  std::vector<TaskReport> reports;
  for (const TTaskInfo& task : current) {
    // Checked first, so that a launch the dock made is used up even when
    // the program ran already under the same id.
    if (TakePendingLaunch(pendingLaunches, task.FileName, samePath) ||
        !HoldsId(previous, task.ProcessID)) {
      reports.push_back({task, TaskState::Started});
    }
  }
  // A program in several processes ends only with its last one.
  for (const TTaskInfo& task : previous) {
    if (!HoldsId(current, task.ProcessID) && !HoldsFile(current, task.FileName, samePath))
      reports.push_back({task, TaskState::Ended});
  }
  return reports;
}

}  // namespace qv
