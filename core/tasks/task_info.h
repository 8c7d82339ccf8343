#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qv {

// One running process as the task list knows it. FileName is the full path
// of its executable in UTF-8; empty when it could not be read, and then it
// matches no item.
struct TTaskInfo {
  uint32_t ProcessID = 0;
  std::string FileName;

  bool operator==(const TTaskInfo&) const = default;
};

enum class TaskState : uint8_t { Started = 0, Ended = 1 };

struct TaskReport {
  TTaskInfo Task;
  TaskState State = TaskState::Started;

  bool operator==(const TaskReport&) const = default;
};

// Paths compare ignoring letter case. How letters fold beyond ASCII is the
// platform's to say, so the comparison is handed in.
using SamePathFn = bool (*)(std::string_view a, std::string_view b);

}  // namespace qv
