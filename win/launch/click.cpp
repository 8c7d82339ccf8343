/*
 * Turns a click on a dock item into one action and tells the dock window what is left to do.
 * ClickOn probes the item's path, lets DecideClick choose, and Dispatch then either passes the
 * item to a hook or gives its path to the shell. The code here starts no timer and redraws nothing
 * itself; that travels back in the ClickOutcome.
 */
#include "win/launch/click.h"

#include <optional>

#include "win/launch/launch_sounds.h"
#include "win/launch/running_process.h"
#include "win/launch/shell_open.h"
#include "win/shell/foreground.h"

namespace qv::win {
namespace {

// The hook has redrawn the item as its part needs.
ClickOutcome HandedOn(ClickAction action) {
  return {action, LaunchResult::HandedOn, Bounce::None, ClickRedraw::None};
}

Bounce StartFeedback(TDock& item, TLaunchList& launches) {
  return launches.StartLaunchFeedback(item) ? Bounce::Started : Bounce::None;
}

// The program is not started again even when none of its windows is
// visible: a second copy is what the option is there to avoid.
bool BringRunningProgramForward(const std::string& cmd, ClickHooks& hooks) {
  const std::optional<DWORD> process = hooks.RunningProcessOf(cmd);
  if (!process)
    return false;
  if (HWND window = FirstVisibleTopLevelWindow(*process))
    ForceForegroundWindow(window);
  return true;
}

ClickOutcome Start(ClickAction action, TDock& item, TLaunchList& launches,
                   const ClickContext& context, ClickHooks& hooks) {
  const Bounce feedback = StartFeedback(item, launches);
  // Noted before the shell call, so a poll right after the start already knows of the launch.
  hooks.NoteLaunch(item.Cmd);
  ShellOpen(context.DockWindow, item.Cmd, item.Arguments, item.WorkDir);
  return {action, LaunchResult::Started, feedback, ClickRedraw::Item};
}

ClickOutcome RunPathItem(ClickAction action, TDock& item, TLaunchList& launches,
                         const ClickContext& context, ClickHooks& hooks) {
  // When no process is found, ActivateOrStart goes on to Start: the outcome then keeps that action
  // but has the result Started.
  if (action == ClickAction::ActivateOrStart && BringRunningProgramForward(item.Cmd, hooks))
    return {action, LaunchResult::FoundRunning, Bounce::None, ClickRedraw::Item};
  if (action != ClickAction::OpenWithoutBounce)
    return Start(action, item, launches, context, hooks);
  // This way leaves no launch record and no note for the task tracker.
  ShellOpen(context.DockWindow, item.Cmd, item.Arguments, item.WorkDir);
  return {action, LaunchResult::Opened, Bounce::None, ClickRedraw::Item};
}

ClickOutcome ClickDocklet(TDock& item, TLaunchList& launches, ClickHooks& hooks) {
  const BounceRequest request = hooks.ClickDocklet(item);
  // A bounce needs both the docklet's request and a record made by the list; the item is
  // recomposed either way.
  const Bounce feedback =
      request == BounceRequest::Bounce ? StartFeedback(item, launches) : Bounce::None;
  return {ClickAction::Docklet, LaunchResult::HandedOn, feedback, ClickRedraw::PreparedItem};
}

ClickOutcome Dispatch(ClickAction action, TDock& item, TLaunchList& launches,
                      const ClickContext& context, ClickHooks& hooks) {
  switch (action) {
    case ClickAction::Ignore:
      return {};
    case ClickAction::RestoreWindow:
      hooks.RestoreMinimizedWindow(item);
      return HandedOn(action);
    case ClickAction::Stack:
      hooks.ToggleStack(item);
      return HandedOn(action);
    case ClickAction::Docklet:
      return ClickDocklet(item, launches, hooks);
    case ClickAction::StartWithBounce:
    case ClickAction::ActivateOrStart:
    case ClickAction::OpenWithoutBounce:
      return RunPathItem(action, item, launches, context, hooks);
  }
  // Reached only by a value outside the enum, which then counts as an ignored click.
  return {};
}

}  // namespace

ClickOutcome ClickOn(TDock& item, TLaunchList& launches, const ClickContext& context,
                     ClickHooks& hooks) {
  // Probed anew on each click, so a file removed since the last one is judged as it is now.
  const ClickAction action = DecideClick(item, ProbePath(item.Cmd), context.Mode);
  // The sound below depends on the action alone, not on its result: a program found running sounds
  // like one just started.
  ClickOutcome outcome = Dispatch(action, item, launches, context, hooks);
  // A stack opening or closing has sounds of its own.
  if (action != ClickAction::Ignore && action != ClickAction::Stack)
    PlayLaunchSound(LaunchSound::OnClick);
  return outcome;
}

}  // namespace qv::win
