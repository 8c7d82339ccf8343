#pragma once

#include <vector>

#include "core/tasks/task_info.h"

namespace qv::win {

// The running processes the dock may look into, in the system's order, each
// with its executable's full path (empty when it can't be read). Processes
// that can't be opened at all (other users', protected ones) are left out;
// when the system can't list processes the list is empty.
std::vector<TTaskInfo> ListRunningTasks();

}  // namespace qv::win
