/*
 * Splits pointer reports into those over the dock and those off it. RoutePointerReport only reads
 * state and fills in a route; ApplyRouteState then makes the few state changes that the route
 * implies.
 */
#include "core/pointer/pointer_report.h"

#include "core/dock/dock_bounds.h"

namespace qv {
namespace {

constexpr uint8_t kOpaqueCaption = 255;
constexpr int32_t kFullZoom = 0;

// Waiting to hide, or sinking or sunk: the auto-hide has taken the dock.
bool HidingOrHidden(const DockState& state, const DockOptions& options) {
  const bool hiding = state.Hide == HideState::WaitingToHide || state.Hide == HideState::Hiding;
  // A hide delay of zero or less counts as auto-hide being off, whatever Hide says.
  return hiding && options.PanelHideIn > 0;
}

void RouteOverDock(const DockState& state, const DockOptions& options, const LayoutInput& input,
                   const ReportFacts& facts, PointerPoint screen, PointerRoute& route) {
  route.OverDock = true;
  const bool hidden = HidingOrHidden(state, options);
  // A dock still on screen comes back from anywhere in the band, while the sunk one needs the
  // bottom edge test below.
  route.ShowAtOnce = hidden && facts.DockWindowVisible;
  if (IsAtBottomEdge(screen.Y, input)) {
    // A dock sunk out of sight comes back only from the screen's edge.
    route.MakeWindowsVisible = hidden && !facts.DockWindowVisible;
    route.ShowAtOnce = route.ShowAtOnce || route.MakeWindowsVisible;
    route.ForceForeground = options.AutoShowDock && !options.ShowAbove;
  }
  // A running resize takes the move even while an icon glides home or the menu is shown; those two
  // only hold back hovering.
  if (state.Resizing)
    route.Action = BandAction::ResizeStep;
  else if (!facts.GlideRunning && !facts.DockMenuShown)
    route.Action = BandAction::Hover;
}

void RouteOffDock(const TDockList& items, const DockState& state, const DockOptions& options,
                  const ReportFacts& facts, PointerRoute& route) {
  const ItemRefs& refs = items.Refs;
  // Requiring Shown keeps further reports from arming the hide again once the wait has begun.
  route.ArmAutoHide = facts.DockWindowVisible && state.Hide == HideState::Shown &&
                      options.PanelHideIn > 0 && !facts.EditorVisible &&
                      facts.Stacks == OpenStacks::None && !facts.DockMenuShown;
  route.DragOff = !state.ShellDragging && state.ButtonDown && refs.PressedItem != nullptr;
  // Checking the running timer keeps each further report off the dock from restarting the fade,
  // which would put the zoom back to full every time.
  route.StartLeaveFade =
      !facts.LeaveFadeRunning && !facts.DockMenuShown && refs.HoverItem != nullptr;
}

}  // namespace

PointerRoute RoutePointerReport(const TDockList& items, const DockState& state,
                                const DockOptions& options, const LayoutInput& input,
                                const ReportFacts& facts, PointerPoint screen) {
  PointerRoute route;
  if (IsOverDock(screen.X, screen.Y, input, state.PanelLeft, state.PanelWidth))
    RouteOverDock(state, options, input, facts, screen, route);
  else
    RouteOffDock(items, state, options, facts, route);
  return route;
}

void ApplyRouteState(DockState& state, const PointerRoute& route) {
  if (route.OverDock)
    return;
  // Negative, so WithinDeadZone cannot match it when the pointer returns at the same x.
  state.LastHoverX = -1;
  if (route.StartLeaveFade) {
    state.CaptionAlpha = kOpaqueCaption;
    state.ZoomStep = kFullZoom;
  }
}

}  // namespace qv
