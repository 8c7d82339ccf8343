/*
 * Keeps the latest process listing and has DiffTasks turn each new one into start and end reports,
 * using up the launches noted in between.
 */
#include "core/tasks/task_list.h"

#include <utility>

#include "core/io/path_rules.h"
#include "core/tasks/task_diff.h"

namespace qv {

bool TTaskList::SetEnabled(bool on) {
  if (on == enabled_)
    return false;
  enabled_ = on;
  // The listing kept from before the pause may be stale, so the next Update must not compare
  // against it.
  if (on)
    firstPoll_ = true;
  return true;
}

std::vector<TaskReport> TTaskList::Update(std::vector<TTaskInfo> listing, PollKind kind,
                                          Listening listening) {
  std::vector<TTaskInfo> previous = std::exchange(tasks_, std::move(listing));
  const bool compares = kind == PollKind::Compare && !firstPoll_ && listening == Listening::Yes;
  if (!compares)
    previous.clear();
  firstPoll_ = false;
  // The new listing is already stored, but pending launches stay until a poll that is listened to.
  if (listening == Listening::No)
    return {};
  return DiffTasks(previous, tasks_, pendingLaunches_, samePath_);
}

int TTaskList::IndexOfPath(std::string_view path) const {
  if (path.empty())
    return -1;
  for (size_t i = 0; i < tasks_.size(); ++i) {
    if (samePath_(tasks_[i].FileName, path))
      return static_cast<int>(i);
  }
  return -1;
}

void TTaskList::NoteLaunch(std::string_view path) {
  if (enabled_ && io::EndsWithIgnoringCase(path, ".exe"))
    pendingLaunches_.emplace_back(path);
}

}  // namespace qv
