// The dock window's side of the running task tracker: the items of running
// programs carry the indicator, and the menu can close such a program.
#include "core/tasks/task_marks.h"
#include "win/app/dock_window.h"
#include "win/launch/program_commands.h"
#include "win/tasks/same_path.h"

namespace qv::win {

void TfrmKelvDock::StartTaskTracking() {
  if (options_.ShowIndicators) {
    // The relayout that follows draws every item: this first poll only
    // marks them.
    tasks_.OnTaskChange = [this](const TTaskInfo& task, TaskState state) {
      MarkRunningItems(items_, {task, state}, SamePathIgnoringCase);
    };
    tasks_.SetEnabled(true);
    tasks_.Poll(PollKind::Fresh);
  }
  tasks_.OnTaskChange = [this](const TTaskInfo& task, TaskState state) {
    TaskChanged(task, state);
  };
}

void TfrmKelvDock::TaskChanged(const TTaskInfo& task, TaskState state) {
  const TaskMarks marks = MarkRunningItems(items_, {task, state}, SamePathIgnoringCase);
  if (marks.Redraw.empty())
    return;
  for (TDock* item : marks.Redraw)
    renderer_->PrepareItem(item, SlotDraw::Now);
  PresentIcons();
}

void TfrmKelvDock::RefreshTaskMarks() {
  tasks_.Poll(PollKind::Fresh);
}

void TfrmKelvDock::OnTaskPollTick() {
  tasks_.OnTimer();
}

void TfrmKelvDock::CloseProgramFromMenu(TDock* target) {
  if (TDock* item = StillOnDock(target))
    CloseProgram(*item, tasks_);
}

}  // namespace qv::win
