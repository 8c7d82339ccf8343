#pragma once

#include <cstdint>

#include "core/dock/dock_state.h"
#include "core/dock/item_list.h"
#include "core/dock/layout_input.h"
#include "core/pointer/pointer_state.h"
#include "core/pointer/reorder.h"

namespace qv {

// Pointer moves of this many pixels or fewer along the dock are not
// processed: the magnification would barely change and each processed move
// redraws up to five slots.
inline constexpr int32_t kHoverDeadZone = 5;

// Whether x is too close to the last processed x (-1 for none) to matter.
bool WithinDeadZone(int32_t lastHoverX, int32_t x);

// The item whose column holds the point. While an item is dragged the
// pointer may leave every column: past the panel's right inner edge it
// aims at the last item, anywhere else at the front of the first one.
struct HoverTarget {
  TDock* Item = nullptr;
  bool BeforeFirst = false;
};

HoverTarget FindHoverTarget(const TDockList& items, const LayoutInput& input,
                            const DockState& state, PointerPoint at);

enum class HoverStep {
  Skipped,      // within the dead zone: nothing more at all
  NoTarget,     // set the cursor, nothing more
  DragStarted,  // a press turned into a reorder drag
  Unchanged,    // magnification off and the same item: nothing more
  Hovered,      // DrawCaption, CommitIcons
};

// What the dock window does for a processed move, in this order:
//  1. Docklet: pass the point to its plug-in (even when Skipped).
//  2. Skipped: stop. Otherwise set Cursor; NoTarget: stop.
//  3. StopLongPress: stop the StackWait and PreviewWait timers.
//  4. DragStarted: Relayout without rebuild, with repaint; place the drag
//     window centred on the pointer with DraggedItem's picture, LastPoint at
//     the move's point, and ShowItem; stop.
//  5. HoverChanged: ClearCaption. FormerDropTarget: DrawItem of it and of
//     DragItem (the new drop target), CommitIcons.
//  6. EnteredDock: stop the LeaveZoom timer, start EnterZoom.
//  7. Reordered: restart the Slide timer.
//  8. RepaintNeighbours: RepaintNeighbours of HoverItem.
//  9. Unchanged: stop. Hovered: DrawCaption, CommitIcons.
struct HoverOutcome {
  HoverStep Step = HoverStep::Skipped;
  TDock* Docklet = nullptr;
  PointerCursor Cursor = PointerCursor::Default;
  bool StopLongPress = false;
  TDock* DraggedItem = nullptr;
  bool HoverChanged = false;
  TDock* FormerDropTarget = nullptr;
  bool EnteredDock = false;
  bool Reordered = false;
  bool RepaintNeighbours = false;
};

// Hover processing of a pointer move at a dock window point: updates the
// last hover x, the hovered item, the hover fraction and zoom on entering,
// starts a reorder drag or takes its next step (handing an interrupted
// slide to `settle`), and moves a shell drag's drop target. Everything on
// screen is left to the caller, as listed above.
HoverOutcome ProcessHover(TDockList& items, DockState& state, PointerState& pointer,
                          const LayoutInput& base, PointerPoint at, OpenStacks stacks,
                          const SlideSettler& settle);

}  // namespace qv
