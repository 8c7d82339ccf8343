/*
 * Handles button presses and releases by updating the shared ItemRefs and DockState and returning
 * what the caller must do. PressLeft records the pressed item and lets PressItem keep or withdraw
 * it; ReleaseLeft later reads that state to tell a finished resize, a dropped drag and a click
 * apart. Each entry point that needs slots builds the live layout first, so hit tests match the
 * current zoom.
 */
#include "core/pointer/press.h"

#include "core/dock/geometry.h"
#include "core/dock/item_kind.h"
#include "core/dock/magnification.h"
#include "core/pointer/live_layout.h"

namespace qv {
namespace {

// The dock menu hangs this far below the top of the item's slot ...
constexpr int32_t kMenuBelowSlotTop = 4;
// ... or, away from the items, this far above the window's bottom.
constexpr int32_t kMenuAboveWindowBottom = 40;

bool IsStack(const TDock& item) {
  return KindOf(item) == DockItemKind::Stack;
}

bool Ask(const std::function<bool(const TDock&)>& question, const TDock& item) {
  // Calling an empty std::function would throw, so emptiness is tested first.
  return question && question(item);
}

void StartResize(DockState& state, PointerState& pointer, PointerPoint screen,
                 PointerCursor shownCursor) {
  // Only a press the resize cursor announced resizes: the cursor is shown
  // when the pointer reached the separator, not while a drag passes it.
  state.Resizing = shownCursor == PointerCursor::Resize;
  // ResizeAnchor is set even when no resize starts; Resizing alone tells whether one is running.
  pointer.ResizeAnchor = screen;
}

LeftPressOutcome PressItem(TDock& item, DockState& state, PointerState& pointer,
                           PointerPoint screen, PointerCursor shownCursor,
                           const PressQueries& queries, ItemRefs& refs) {
  LeftPressOutcome out;
  out.Item = &item;
  // The order decides: a separator is handled before launching or stack state is looked at. Each
  // branch but the last clears PressedItem, so a later move cannot turn the press into a drag and
  // the release runs nothing.
  if (IsSeparator(item)) {
    StartResize(state, pointer, screen, shownCursor);
    refs.PressedItem = nullptr;
    out.Result = LeftPress::Separator;
  } else if (item.Launching) {
    refs.PressedItem = nullptr;
    out.Result = LeftPress::Ignored;
  } else if (IsStack(item) && item.StackWindow != nullptr && Ask(queries.StackWindowBusy, item)) {
    refs.PressedItem = nullptr;
    out.Result = LeftPress::BusyStack;
  } else {
    out.Result = LeftPress::Pressed;
    out.StartPreviewWait = Ask(queries.Previewable, item);
    // The window is asked about only for an open stack, so the query is not called for other
    // kinds.
    out.RestartStackWait = IsStack(item) && item.StackOpen && Ask(queries.StackWindowDimmed, item);
  }
  return out;
}

PointerPoint GlideTarget(const TDockList& items, const DockState& state, const LayoutInput& base,
                         const TDock& dragged, int32_t windowTop) {
  const LayoutInput input = LiveLayoutInput(base, items.Refs, state);
  const Rect slot = ItemRect(dragged, items, input, state.PanelLeft);
  // Only y needs converting, because the dock window's left edge is the screen's: a window top of
  // 900 and a slot top of 50 give 950.
  return PointerPoint{slot.Left, windowTop + slot.Top};
}

LeftReleaseOutcome DropDragged(TDockList& items, DockState& state, const LayoutInput& base,
                               int32_t windowTop) {
  ItemRefs& refs = items.Refs;
  LeftReleaseOutcome out;
  out.Result = LeftRelease::ReorderDropped;
  out.Item = refs.DragItem;
  // The dragged item may be null, in which case GlideTo stays at 0, 0.
  if (refs.DragItem != nullptr)
    out.GlideTo = GlideTarget(items, state, base, *refs.DragItem, windowTop);
  refs.PressedItem = nullptr;
  // Noted before the reference is cleared, as the caller needs it to know whether a slide timer
  // has to stop.
  out.SlideStopped = refs.SlideItem != nullptr;
  refs.SlideItem = nullptr;
  return out;
}

// Only a release on the pressed item runs it. Released anywhere else, even
// over no item, the press ends so that its icon is not left darkened.
LeftReleaseOutcome ReleaseClick(TDockList& items, const DockState& state, const LayoutInput& base,
                                PointerPoint client) {
  ItemRefs& refs = items.Refs;
  LeftReleaseOutcome out;
  TDock* pressed = refs.PressedItem;
  if (pressed == nullptr)
    return out;
  const LayoutInput input = LiveLayoutInput(base, refs, state);
  // The hit test uses the layout at release, so a click counts if the item is under the pointer
  // now, even if its slot has shifted since the press.
  TDock* under = ItemAt(items, input, state.PanelLeft, client.X, client.Y);
  refs.PressedItem = nullptr;
  out.Item = pressed;
  out.Result = under == pressed ? LeftRelease::Click : LeftRelease::Cancelled;
  return out;
}

}  // namespace

LeftPressOutcome PressLeft(TDockList& items, DockState& state, PointerState& pointer,
                           const LayoutInput& base, PointerPoint client, PointerPoint screen,
                           PointerCursor shownCursor, const PressQueries& queries) {
  ItemRefs& refs = items.Refs;
  const LayoutInput input = LiveLayoutInput(base, refs, state);
  // Set before PressItem runs, which clears it again for presses that must not count. A press over
  // no item stores null and so drops any earlier one.
  refs.PressedItem = ItemAt(items, input, state.PanelLeft, client.X, client.Y);
  LeftPressOutcome out;
  if (refs.PressedItem != nullptr)
    out = PressItem(*refs.PressedItem, state, pointer, screen, shownCursor, queries, refs);
  // A press on empty dock, a separator or a launching item still marks the button as down. A busy
  // stack leaves the flag as it was.
  if (out.Result != LeftPress::BusyStack)
    state.ButtonDown = true;
  return out;
}

PointerPoint MenuPointOf(const TDock& item, TDockList& items, const DockState& state,
                         const LayoutInput& base, const Rect& window) {
  const LayoutInput input = LiveLayoutInput(base, items.Refs, state);
  const Rect slot = ItemRect(item, items, input, state.PanelLeft);
  // With the window at 0, 900 and a slot 64 wide at 300, 50, the menu goes to 332, 954.
  return {window.Left + slot.Left + slot.Width() / 2, window.Top + slot.Top + kMenuBelowSlotTop};
}

MenuRequest PressRight(TDockList& items, const DockState& state, const LayoutInput& base,
                       PointerPoint client, PointerPoint screen, const Rect& window) {
  ItemRefs& refs = items.Refs;
  const LayoutInput input = LiveLayoutInput(base, refs, state);
  refs.MenuTarget = ItemAt(items, input, state.PanelLeft, client.X, client.Y);
  // The fallback for no item: a window bottom of 1080 puts the menu at y 1040. A hit item replaces
  // the whole point.
  MenuRequest request{refs.MenuTarget, {screen.X, window.Bottom - kMenuAboveWindowBottom}};
  if (refs.MenuTarget != nullptr)
    request.At = MenuPointOf(*refs.MenuTarget, items, state, base, window);
  return request;
}

TDock* PressMiddle(TDockList& items, DockState& state) {
  ItemRefs& refs = items.Refs;
  state.ButtonDown = false;
  if (!state.Dragging)
    return nullptr;
  // Kept for the return value before DragItem is cleared.
  TDock* dragged = refs.DragItem;
  state.Dragging = false;
  refs.DragItem = nullptr;
  refs.PressedItem = nullptr;
  return dragged;
}

LeftReleaseOutcome ReleaseLeft(TDockList& items, DockState& state, const LayoutInput& base,
                               PointerPoint client, int32_t windowTop) {
  state.ButtonDown = false;
  // EndResize clears the flag as it answers. It comes first so that the release ending a resize is
  // not also taken as a drop or a click.
  if (EndResize(state))
    return LeftReleaseOutcome{.Result = LeftRelease::ResizeEnded};
  // A drop is settled by the drag state alone; the release point matters only for a click.
  if (state.Dragging)
    return DropDragged(items, state, base, windowTop);
  return ReleaseClick(items, state, base, client);
}

void PressLayerLeft(TDockList& items, DockState& state, PointerState& pointer,
                    const LayoutInput& base, PointerPoint client, PointerPoint screen,
                    PointerCursor shownCursor) {
  ItemRefs& refs = items.Refs;
  const LayoutInput input = LiveLayoutInput(base, refs, state);
  // Tests the item's column rather than the item as PressLeft does, since this press lands on the
  // panel around the icons.
  const TDock* column = ItemColumnAt(items, input, state.PanelLeft, client.X, client.Y);
  if (column == nullptr || !IsSeparator(*column))
    return;
  StartResize(state, pointer, screen, shownCursor);
  refs.PressedItem = nullptr;
}

bool EndResize(DockState& state) {
  // Saved before clearing, so a second call returns false and changes nothing.
  const bool wasResizing = state.Resizing;
  state.Resizing = false;
  return wasResizing;
}

}  // namespace qv
