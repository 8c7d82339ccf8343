#pragma once

#include "win/tasks/process_list.h"

#include <windows.h>

#include <functional>
#include <optional>
#include <string_view>

#include "core/tasks/task_list.h"

namespace qv::win {

// The timer that drives the poll; the dock window lends one of its own, so
// the poll runs on the UI thread between its other messages.
class TaskPollTimer {
 public:
  virtual ~TaskPollTimer() = default;
  virtual void Start(UINT milliseconds) = 0;
  virtual void Stop() = 0;
};

// The running task tracker: lists the running processes once a second while
// enabled and reports those that started or ended.
class TTaskInformer {
 public:
  using ChangeHandler = std::function<void(const TTaskInfo& task, TaskState state)>;

  explicit TTaskInformer(TaskPollTimer& timer);
  ~TTaskInformer();
  TTaskInformer(const TTaskInformer&) = delete;
  TTaskInformer& operator=(const TTaskInformer&) = delete;

  // Switching on starts the timer, and its first poll compares with nothing.
  void SetEnabled(bool on);
  bool Enabled() const { return list_.Enabled(); }
  // Lists the processes again and reports the changes to OnTaskChange,
  // each in turn, once the new list is in place. Nothing while disabled.
  void Poll(PollKind kind);
  // The timer's tick.
  void OnTimer() { Poll(PollKind::Compare); }

  int IndexOfPath(std::string_view path) const { return list_.IndexOfPath(path); }
  int Count() const { return list_.Count(); }
  const TTaskInfo& Task(int index) const { return list_.Task(index); }
  // The id of the first process running `path`, as of the last poll.
  std::optional<DWORD> ProcessOf(std::string_view path) const;
  // Called just before the dock starts `path`.
  void NoteLaunch(std::string_view path) { list_.NoteLaunch(path); }

  ChangeHandler OnTaskChange;

 private:
  TaskPollTimer& timer_;
  TTaskList list_;
  TProcessLister lister_;
};

}  // namespace qv::win
