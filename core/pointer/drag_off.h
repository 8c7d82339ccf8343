#pragma once

#include "core/dock/dock_state.h"
#include "core/dock/item_list.h"

namespace qv {

// How the option "usepoof" has an icon dragged off the dock end.
enum class DragOffStyle { Poof, Shortcut };

enum class DragOffKind {
  Poof,      // the item goes, with a puff of smoke where the button is released
  Shortcut,  // a shortcut to the item's target is dragged to the shell
  StayPut,   // nothing to drag out: the icon just returns to its slot
};

struct DragOffPlan {
  TDock* Item = nullptr;
  DragOffKind Kind = DragOffKind::StayPut;
};

// Whether a shortcut can stand for the item outside the dock: not for a
// minimized window, a docklet or a hand-made stack, which have no single
// target.
bool CanDragOutAsShortcut(const TDock& item);

// The pointer left the dock with the button held on an item: the press and
// any reorder drag end (ButtonDown, Dragging, SlideItem, DragItem and
// PressedItem are cleared), and for a shortcut drag ShellDragging is set,
// which the caller clears when the shell drag is over. Item is null when
// nothing was pressed.
DragOffPlan BeginDragOff(TDockList& items, DockState& state, DragOffStyle style);

}  // namespace qv
