/*
 * Ends the press when an icon leaves the dock and picks what the drag becomes: BeginDragOff clears
 * the shared references, then KindFor decides from the style and, through CanDragOutAsShortcut,
 * the item's kind.
 */
#include "core/pointer/drag_off.h"

#include "core/dock/item_kind.h"

namespace qv {
namespace {

DragOffKind KindFor(const TDock& item, DragOffStyle style) {
  if (style == DragOffStyle::Poof)
    return DragOffKind::Poof;
  return CanDragOutAsShortcut(item) ? DragOffKind::Shortcut : DragOffKind::StayPut;
}

}  // namespace

bool CanDragOutAsShortcut(const TDock& item) {
  const DockItemKind kind = KindOf(item);
  if (kind == DockItemKind::MinimizedWindow || kind == DockItemKind::Docklet)
    return false;
  return kind != DockItemKind::Stack || item.StackIsFolder;
}

DragOffPlan BeginDragOff(TDockList& items, DockState& state, DragOffStyle style) {
  ItemRefs& refs = items.Refs;
  DragOffPlan plan;
  // Taken before the references are cleared below; afterwards the plan is the only holder of the
  // pressed item here.
  plan.Item = refs.PressedItem;
  state.ButtonDown = false;
  state.Dragging = false;
  refs.SlideItem = nullptr;
  refs.DragItem = nullptr;
  refs.PressedItem = nullptr;
  if (plan.Item == nullptr)
    return plan;
  plan.Kind = KindFor(*plan.Item, style);
  if (plan.Kind == DragOffKind::Shortcut)
    state.ShellDragging = true;
  return plan;
}

}  // namespace qv
