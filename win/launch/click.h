#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "core/dock/dock_item.h"
#include "core/dock/launch_decision.h"
#include "core/dock/launch_list.h"

namespace qv::win {

enum class BounceRequest { None, Bounce };

// The parts of a click that belong to parts of the dock built elsewhere:
// the dock window passes an object that forwards to them. Each default is
// what the dock does while that part is missing.
class ClickHooks {
 public:
  virtual ~ClickHooks() = default;
  // A window minimized into the dock: clear the item's picture and caption,
  // recompose and show it, and hand the slot's screen rectangle to the
  // window's restore animation.
  virtual void RestoreMinimizedWindow(TDock& /*item*/) {}
  // A stack: show it as a menu, or open or close its window, and recompose
  // its icon.
  virtual void ToggleStack(TDock& /*item*/) {}
  // A docklet: pass the click to its plug-in. The answer says whether the
  // plug-in's host record asks for the launch bounce.
  virtual BounceRequest ClickDocklet(TDock& /*item*/) { return BounceRequest::None; }
  // The running task tracker: `cmd` is about to start, so its next poll
  // reports the new process as started.
  virtual void NoteLaunch(const std::string& /*cmd*/) {}
  // The running task tracker: the first process running `cmd` as of its
  // last poll. Without the tracker no program is known to run.
  virtual std::optional<DWORD> RunningProcessOf(const std::string& /*cmd*/) { return std::nullopt; }
};

enum class LaunchResult {
  Nothing,       // a click on a bouncing icon or a separator
  HandedOn,      // a minimized window, stack or docklet got it through its hook
  Started,       // given to the shell, with the bounce
  Opened,        // given to the shell, without the bounce
  FoundRunning,  // the program runs already: its window came forward, nothing started
};

// Started: the item has a new launch record; the dock window enables its
// bounce timer.
enum class Bounce { None, Started };

// What the dock window redraws afterwards, followed by the caption and a
// commit of the icons.
enum class ClickRedraw {
  None,          // nothing, or the hook redrew
  Item,          // the item, no longer darkened
  PreparedItem,  // the item recomposed first (a docklet may have changed its picture)
};

struct ClickOutcome {
  ClickAction Action = ClickAction::Ignore;
  LaunchResult Result = LaunchResult::Nothing;
  Bounce Feedback = Bounce::None;
  ClickRedraw Redraw = ClickRedraw::None;
};

struct ClickContext {
  HWND DockWindow = nullptr;  // owns whatever the shell shows about the launch
  ClickIconMode Mode = ClickIconMode::AlwaysStart;
};

// Carries out a click on `item` (the button came up on the item it went down
// on). Bounce records go into `launches`, the dock list's LaunchList.
ClickOutcome ClickOn(TDock& item, TLaunchList& launches, const ClickContext& context,
                     ClickHooks& hooks);

}  // namespace qv::win
