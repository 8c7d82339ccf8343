/*
 * Turns a pointer move into hover and drag state. ProcessHover drops moves inside the dead zone,
 * finds the target under the live layout, and then either starts a drag or goes on to
 * HoverMagnified or HoverFlat. Both of those set HoverItem and call StepDrag, which acts only
 * while a drag runs. ItemRefs and DockState carry the result from one move to the next, so the
 * order of reads and writes matters.
 */
#include "core/pointer/hover.h"

#include <cstdlib>

#include "core/dock/geometry.h"
#include "core/dock/item_kind.h"
#include "core/dock/magnification.h"
#include "core/pointer/live_layout.h"

namespace qv {
namespace {

// The zoom step at which nothing is magnified yet: entering fades in from
// there.
constexpr int32_t kUnzoomed = 3;
constexpr uint8_t kOpaqueCaption = 255;

bool IsDocklet(const TDock* item) {
  return item != nullptr && KindOf(*item) == DockItemKind::Docklet;
}

PointerCursor CursorOver(const TDock* target, const DockState& state) {
  const bool separator = target != nullptr && IsSeparator(*target);
  return separator && !state.Dragging ? PointerCursor::Resize : PointerCursor::Default;
}

bool PressMovedOff(const ItemRefs& refs, const DockState& state, const TDock* target) {
  // The press must leave its own item before it becomes a drag, so small movements on the icon
  // still end as a click.
  return refs.PressedItem != nullptr && target != refs.PressedItem && !state.Dragging;
}

void StartDrag(ItemRefs& refs, DockState& state, PointerState& pointer, PointerPoint at,
               HoverOutcome& out) {
  state.Dragging = true;
  refs.DragItem = refs.PressedItem;
  // Gives the first reorder step a point to compare with; that step comes with a later move, since
  // ProcessHover returns right after the start.
  pointer.DragLastPoint = at;
  out.DraggedItem = refs.DragItem;
  out.Step = HoverStep::DragStarted;
}

// While files from the shell are dragged over the dock the item under the
// pointer is their drop target; the former one is drawn normally again.
void MoveDropTarget(ItemRefs& refs, TDock* target, HoverOutcome& out) {
  out.FormerDropTarget = refs.DragItem;
  refs.DragItem = target;
}

// The dragged item goes next to the target, to the side the pointer came
// from; ahead of the first item when the pointer is left of every column.
void StepDrag(TDockList& items, DockState& state, PointerState& pointer, const LayoutInput& base,
              const HoverTarget& target, PointerPoint at, const SlideSettler& settle,
              HoverOutcome& out) {
  TDock* dragged = items.Refs.DragItem;
  // DragItem alone does not prove a reorder: MoveDropTarget keeps the shell's drop target in the
  // same field, so Dragging is checked too.
  if (!state.Dragging || dragged == nullptr)
    return;
  // With the last step at x 200, a move to 210 places the item after the target and one to 190
  // before it. An equal x also means before.
  const bool after = !target.BeforeFirst && pointer.DragLastPoint.X < at.X;
  const Placement placement = after ? Placement::After : Placement::Before;
  out.Reordered = ReorderStep(items, state, base, *dragged, *target.Item, placement, settle);
  // The magnification follows the dragged icon's gap, not the item it
  // passed.
  items.Refs.HoverItem = dragged;
  pointer.DragLastPoint = at;
}

void HoverMagnified(TDockList& items, DockState& state, PointerState& pointer,
                    const LayoutInput& base, const HoverTarget& target, PointerPoint at,
                    const SlideSettler& settle, HoverOutcome& out) {
  ItemRefs& refs = items.Refs;
  const LayoutInput input = LiveLayoutInput(base, refs, state);
  // Measured before HoverItem changes, so the fraction relates to the slot as laid out under the
  // former hover, the layout ProcessHover used to find the target.
  const Rect slot = ItemRect(*target.Item, items, input, state.PanelLeft);
  state.HoverFraction = HoverFractionAt(*target.Item, at.X, slot);
  // No hovered item means the pointer has just come in. The test has to precede the assignment
  // below, or entering would never be noticed.
  if (refs.HoverItem == nullptr) {
    state.ZoomStep = kUnzoomed;
    state.CaptionAlpha = kOpaqueCaption;
    out.EnteredDock = true;
  }
  refs.HoverItem = target.Item;
  StepDrag(items, state, pointer, base, target, at, settle, out);
  out.RepaintNeighbours = true;
  out.Step = HoverStep::Hovered;
}

void HoverFlat(TDockList& items, DockState& state, PointerState& pointer, const LayoutInput& base,
               const HoverTarget& target, PointerPoint at, const SlideSettler& settle,
               HoverOutcome& out) {
  // Read first because both the assignment and StepDrag overwrite HoverItem. During a drag
  // StepDrag leaves it on the dragged item, so later steps report Unchanged even over another
  // target.
  const TDock* former = items.Refs.HoverItem;
  items.Refs.HoverItem = target.Item;
  StepDrag(items, state, pointer, base, target, at, settle, out);
  out.Step = items.Refs.HoverItem == former ? HoverStep::Unchanged : HoverStep::Hovered;
}

}  // namespace

bool WithinDeadZone(int32_t lastHoverX, int32_t x) {
  // After a processed x of 100, 105 is skipped and 106 is processed. A negative last x lets any
  // move through.
  return lastHoverX >= 0 && std::abs(lastHoverX - x) <= kHoverDeadZone;
}

HoverTarget FindHoverTarget(const TDockList& items, const LayoutInput& input,
                            const DockState& state, PointerPoint at) {
  HoverTarget target{ItemColumnAt(items, input, state.PanelLeft, at.X, at.Y), false};
  if (target.Item != nullptr || !state.Dragging || items.First() == nullptr)
    return target;
  // With the panel at 100, 400 wide and a right border of 10, x 490 and beyond aims at the last
  // item.
  if (at.X >= state.PanelLeft + state.PanelWidth - input.RightBorderWidth) {
    target.Item = items.Last();
  } else {
    target.Item = items.First();
    target.BeforeFirst = true;
  }
  return target;
}

HoverOutcome ProcessHover(TDockList& items, DockState& state, PointerState& pointer,
                          const LayoutInput& base, PointerPoint at, OpenStacks stacks,
                          const SlideSettler& settle) {
  HoverOutcome out;
  ItemRefs& refs = items.Refs;
  if (IsDocklet(refs.HoverItem))
    out.Docklet = refs.HoverItem;
  if (WithinDeadZone(state.LastHoverX, at.X))
    return out;
  // Stored before the search, so a move that finds no target also starts a new dead zone.
  state.LastHoverX = at.X;

  const HoverTarget target = FindHoverTarget(items, LiveLayoutInput(base, refs, state), state, at);
  out.Cursor = CursorOver(target.Item, state);
  if (target.Item == nullptr) {
    out.Step = HoverStep::NoTarget;
    return out;
  }
  if (PressMovedOff(refs, state, target.Item)) {
    out.StopLongPress = true;
    // With a stack open the press stays a press, and the move goes on as ordinary hovering.
    if (stacks == OpenStacks::None) {
      StartDrag(refs, state, pointer, at, out);
      return out;
    }
  }
  if (target.Item != refs.HoverItem) {
    out.HoverChanged = true;
    if (state.DropHover)
      MoveDropTarget(refs, target.Item, out);
  }
  if (base.Magnification)
    HoverMagnified(items, state, pointer, base, target, at, settle, out);
  else
    HoverFlat(items, state, pointer, base, target, at, settle, out);
  return out;
}

}  // namespace qv
