#pragma once

#include <cstdint>
#include <functional>

#include "core/dock/dock_state.h"
#include "core/dock/item_list.h"
#include "core/dock/layout_input.h"
#include "core/pointer/pointer_state.h"
#include "core/util/geometry_types.h"

namespace qv {

// Button presses and releases on the dock. Points named `client` are dock
// window points, `screen` ones screen points; `base` is turned into the
// live layout inside. Hiding the popup menus on every press is the
// caller's.

// What only the Windows side can tell about a pressed item. An unset
// question is answered no.
struct PressQueries {
  std::function<bool(const TDock&)> StackWindowBusy;    // still opening or closing
  std::function<bool(const TDock&)> StackWindowDimmed;  // shown dimmed behind another stack
  std::function<bool(const TDock&)> Previewable;        // Cmd is a picture or a video
};

enum class LeftPress {
  Nothing,    // no item under the pointer
  Separator,  // a resize starts when the resize cursor was showing
  Ignored,    // a launched item still bouncing takes no press
  BusyStack,  // its stack window is still moving: no press at all
  Pressed,    // DrawItem of Item (darkened), DrawCaption, CommitIcons
};

struct LeftPressOutcome {
  LeftPress Result = LeftPress::Nothing;
  TDock* Item = nullptr;
  bool StartPreviewWait = false;  // start the PreviewWait timer: a long press previews
  bool RestartStackWait = false;  // restart the StackWait timer: a long press acts on the stack
};

LeftPressOutcome PressLeft(TDockList& items, DockState& state, PointerState& pointer,
                           const LayoutInput& base, PointerPoint client, PointerPoint screen,
                           PointerCursor shownCursor, const PressQueries& queries);

// The dock menu's item and where it pops up: under an item, centred on its
// slot just below the slot's top (the caller draws the item darkened and
// commits the icons first); elsewhere at the pointer's x, 40 pixels above
// the window's bottom. `window` is the dock window's screen rectangle. The
// caller sets the default cursor first.
struct MenuRequest {
  TDock* Target = nullptr;
  PointerPoint At;
};

// Where a menu opened for `item` pops up: centred on its slot, just below
// the slot's top.
PointerPoint MenuPointOf(const TDock& item, TDockList& items, const DockState& state,
                         const LayoutInput& base, const Rect& window);

MenuRequest PressRight(TDockList& items, const DockState& state, const LayoutInput& base,
                       PointerPoint client, PointerPoint screen, const Rect& window);

// Cancels a reorder drag and the press. Returns the dragged item, or null
// when nothing was dragged; the caller prepares and draws it, draws the
// caption, commits the icons and hides the drag window. Either way it
// stops the StackWait and PreviewWait timers.
TDock* PressMiddle(TDockList& items, DockState& state);

enum class LeftRelease {
  Nothing,         // a click that found nothing pressed
  ResizeEnded,     // save the options, lay out with rebuild and repaint
  ReorderDropped,  // the glide home begins
  Click,           // a click on Item: run it
  Cancelled,       // released away from Item: prepare and draw it, DrawCaption, CommitIcons
};

// For ReorderDropped the caller: lets the drag window stop following and
// glide from where it stands to GlideTo (screen), stops the Slide timer
// when SlideStopped, lays out without rebuild and with repaint, saves the
// items and starts the Glide timer. For the click results it stops
// the StackWait and PreviewWait timers.
struct LeftReleaseOutcome {
  LeftRelease Result = LeftRelease::Nothing;
  TDock* Item = nullptr;
  PointerPoint GlideTo{};
  bool SlideStopped = false;
};

LeftReleaseOutcome ReleaseLeft(TDockList& items, DockState& state, const LayoutInput& base,
                               PointerPoint client, int32_t windowTop);

// A left press on the panel around the icons: on a separator's column it
// starts a resize when the resize cursor was showing.
void PressLayerLeft(TDockList& items, DockState& state, PointerState& pointer,
                    const LayoutInput& base, PointerPoint client, PointerPoint screen,
                    PointerCursor shownCursor);

// Ends a resize; true when one was running (the caller then saves the
// options and lays out with rebuild and repaint).
bool EndResize(DockState& state);

}  // namespace qv
