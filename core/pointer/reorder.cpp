#include "core/pointer/reorder.h"

#include "core/dock/geometry.h"
#include "core/pointer/live_layout.h"

namespace qv {

bool ReorderStep(TDockList& items, DockState& state, const LayoutInput& base, TDock& moving,
                 TDock& target, Placement placement, const SlideSettler& settle) {
  ItemRefs& refs = items.Refs;
  // A slot that is opening or closing holds its own width; moving items
  // around it would tear the animation.
  if (refs.AddingItem != nullptr || refs.DeletingItem != nullptr || &moving == &target)
    return false;
  if (TDock* settled = refs.SlideItem) {
    refs.SlideItem = nullptr;
    if (settle)
      settle(*settled, moving);
  }
  // The target travels across the moving item's slot; the border is added
  // once more so it starts a little beyond, as it always has.
  const LayoutInput input = LiveLayoutInput(base, refs, state);
  state.SlideOffset = ItemBox(moving, input).Width + base.BorderIcon;
  items.MoveItem(&moving, &target, placement);
  refs.SlideItem = &target;
  state.SlideRight = placement == Placement::After;
  return true;
}

}  // namespace qv
