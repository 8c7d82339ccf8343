/*
 * Polls the running processes on a borrowed timer and hands each reported change to OnTaskChange;
 * the lister reads the system, and the task list finds the differences.
 */
#include "win/tasks/task_informer.h"

#include <vector>

#include "win/tasks/process_list.h"
#include "win/tasks/same_path.h"

namespace qv::win {
namespace {

constexpr UINT kPollMs = 1000;

}  // namespace

TTaskInformer::TTaskInformer(TaskPollTimer& timer) : timer_(timer), list_(SamePathIgnoringCase) {}

TTaskInformer::~TTaskInformer() {
  SetEnabled(false);
}

void TTaskInformer::SetEnabled(bool on) {
  if (!list_.SetEnabled(on))
    return;
  // A call that changes nothing has returned above, so a running timer isn't restarted.
  timer_.Stop();
  if (on)
    timer_.Start(kPollMs);
}

void TTaskInformer::Poll(PollKind kind) {
  if (!list_.Enabled())
    return;
  // Calling an empty OnTaskChange would throw, so Update is told beforehand whether anyone
  // listens.
  const Listening listening = OnTaskChange ? Listening::Yes : Listening::No;
  const std::vector<TaskReport> reports = list_.Update(lister_.List(), kind, listening);
  for (const TaskReport& report : reports)
    OnTaskChange(report.Task, report.State);
}

std::optional<DWORD> TTaskInformer::ProcessOf(std::string_view path) const {
  const int index = list_.IndexOfPath(path);
  if (index < 0)
    return std::nullopt;
  return list_.Task(index).ProcessID;
}

}  // namespace qv::win
