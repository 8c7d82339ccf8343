/*
 * Overwrites seven fields of its own by-value copy and returns it, leaving the caller's `base`
 * reusable after the state changes.
 */
#include "core/pointer/live_layout.h"

namespace qv {

LayoutInput LiveLayoutInput(LayoutInput base, const ItemRefs& refs, const DockState& state) {
  base.IconSize = state.IconSize;
  base.HoverItem = refs.HoverItem;
  base.HoverFraction = state.HoverFraction;
  base.ZoomStep = state.ZoomStep;
  base.AddingItem = refs.AddingItem;
  base.DeletingItem = refs.DeletingItem;
  base.SlotWidth = state.SlotWidth;
  return base;
}

}  // namespace qv
