#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/tasks/task_info.h"

namespace qv {

// What one poll reports, in order: first the tasks of `current` that are new
// or were launched by the dock (a pending launch of the same path is used
// up, and the task is reported started even when its id was known), then the
// tasks of `previous` of which neither the id nor the file name is left.
// An empty `previous` (a first poll) reports every current task as started.
std::vector<TaskReport> DiffTasks(std::span<const TTaskInfo> previous,
                                  std::span<const TTaskInfo> current,
                                  std::vector<std::string>& pendingLaunches, SamePathFn samePath);

}  // namespace qv
