#pragma once

#include "core/dock/dock_state.h"
#include "core/dock/item_list.h"
#include "core/dock/layout_input.h"

namespace qv {

// The layout as the dock stands at this moment: the options, skin widths
// and screen of `base`, with the resting icon size, the hovered, opening
// and closing items and the zoom taken from the dock's live state. Pointer
// handling changes that state as it goes and asks for slots in between, so
// it rebuilds the input rather than trusting a copy made before. Every
// layout input the dock window builds takes its live part from here.
LayoutInput LiveLayoutInput(LayoutInput base, const ItemRefs& refs, const DockState& state);

}  // namespace qv
