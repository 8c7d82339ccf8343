#pragma once

#include <functional>

#include "core/dock/dock_state.h"
#include "core/dock/item_list.h"
#include "core/dock/layout_input.h"

namespace qv {

// Puts an interrupted slide to rest on screen, called before the list
// changes: draw `settled` at its own place, erase the column of `moving`'s
// slot (where the slide was heading) and push the icons.
using SlideSettler = std::function<void(TDock& settled, TDock& moving)>;

// One step of a reorder drag: `moving` goes next to `target`, and the
// target, which now stands where the moving item was, starts sliding from
// its old place into its new one (SlideItem, SlideOffset, SlideRight). A
// slide still running is cleared first and handed to `settle`, which may be
// empty. The layout of `base` is taken live from the list and the state.
//
// False, changing nothing, while a slot opens or closes or when the two are
// the same item. On true the caller restarts the Slide timer.
bool ReorderStep(TDockList& items, DockState& state, const LayoutInput& base, TDock& moving,
                 TDock& target, Placement placement, const SlideSettler& settle);

}  // namespace qv
