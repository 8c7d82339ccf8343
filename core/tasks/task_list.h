#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/tasks/task_info.h"

namespace qv {

// Whether a poll compares with the last one: the first poll after switching
// on, and one asked for with Fresh, have nothing to compare with and report
// every listed process as started.
enum class PollKind { Compare, Fresh };
// Whether anyone takes the reports; without a listener none are made.
enum class Listening { No, Yes };

// The running task tracker without its platform: the list of running
// processes, the launches the dock made and has not yet seen running, and
// what each new listing reports. The platform lists the processes and runs
// the poll's timer.
class TTaskList {
 public:
  explicit TTaskList(SamePathFn samePath) : samePath_(samePath) {}

  bool Enabled() const { return enabled_; }
  // False when nothing changed. Switching on makes the next poll a first one.
  bool SetEnabled(bool on);

  // Takes a new listing of the running processes, in the system's order,
  // and says what started and ended since the last one.
  std::vector<TaskReport> Update(std::vector<TTaskInfo> listing, PollKind kind,
                                 Listening listening);

  // Index of the first task whose file is `path`, ignoring case; -1 when
  // none is. An empty path matches nothing.
  int IndexOfPath(std::string_view path) const;
  int Count() const { return static_cast<int>(tasks_.size()); }
  const TTaskInfo& Task(int index) const { return tasks_[static_cast<size_t>(index)]; }

  // The dock is about to start `path`: the poll that first sees a process
  // of it reports it started, even when the program ran already. Only
  // programs (".exe") are noted, and only while enabled. Duplicates are
  // kept: each launch is used up by one sighting.
  void NoteLaunch(std::string_view path);
  const std::vector<std::string>& PendingLaunches() const { return pendingLaunches_; }

 private:
  SamePathFn samePath_;
  std::vector<TTaskInfo> tasks_;
  bool enabled_ = false;
  bool firstPoll_ = false;
  std::vector<std::string> pendingLaunches_;
};

}  // namespace qv
