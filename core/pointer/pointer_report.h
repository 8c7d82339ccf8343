#pragma once

#include "core/config/dock_options.h"
#include "core/dock/dock_state.h"
#include "core/dock/item_list.h"
#include "core/dock/layout_input.h"
#include "core/pointer/pointer_state.h"

namespace qv {

// What the dock window knows of its windows and timers when a pointer
// report arrives.
struct ReportFacts {
  bool DockWindowVisible = false;
  bool EditorVisible = false;
  bool DockMenuShown = false;
  OpenStacks Stacks = OpenStacks::None;
  bool GlideRunning = false;      // the Glide timer: the dropped icon glides home
  bool LeaveFadeRunning = false;  // the LeaveZoom timer
};

enum class BandAction { None, ResizeStep, Hover };

// Where a pointer report goes. Over the dock, in this order: ShowAtOnce
// (the auto-hide's show at once), MakeWindowsVisible (show both windows),
// ForceForeground (the layer window, then the dock window), then Action at
// the dock window point. Off the dock: the default cursor, ArmAutoHide,
// DragOff, StartLeaveFade (stop the EnterZoom timer, start LeaveZoom).
struct PointerRoute {
  bool OverDock = false;
  bool ShowAtOnce = false;
  bool MakeWindowsVisible = false;
  bool ForceForeground = false;
  BandAction Action = BandAction::None;
  bool ArmAutoHide = false;
  bool DragOff = false;
  bool StartLeaveFade = false;
};

// Decides, changing nothing, what a report of the pointer at a screen point
// means. `input` is the live layout (LiveLayoutInput); the band is the
// panel's inner width up to a little above the tallest icon.
PointerRoute RoutePointerReport(const TDockList& items, const DockState& state,
                                const DockOptions& options, const LayoutInput& input,
                                const ReportFacts& facts, PointerPoint screen);

// The route's own changes to the dock state: off the dock the next move
// there is processed whatever its x, and a leave fade starts from full
// magnification with the caption opaque. Showing and hiding the dock keep
// their own state.
void ApplyRouteState(DockState& state, const PointerRoute& route);

}  // namespace qv
