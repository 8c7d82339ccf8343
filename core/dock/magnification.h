#pragma once

#include <cstdint>

#include "core/dock/dock_item.h"
#include "core/dock/layout_input.h"
#include "core/util/geometry_types.h"

namespace qv {

bool IsSeparator(const TDock& item);

// How much an icon of `restSize` grows at full zoom. A large size below the
// rest size (the fallback 40 of "iconlargesize" under 50 px icons) means no
// magnification: an icon never shrinks under the pointer.
int32_t ZoomRange(int32_t largeSize, int32_t restSize);

// How much the hovered item grows at the input's zoom step: the full
// ZoomRange at step 0, nothing at 3.
double ZoomGain(const LayoutInput& input);

// The item's size along the row. Only the hovered item and its two direct
// neighbours grow; together they gain twice ZoomGain (once on a one-item
// dock) wherever the pointer stands, so the items further out stay put
// while the pointer slides along the dock.
int32_t ItemSize(const TDock& item, const LayoutInput& input);

// Where x lies within the item's slot `rect`, 0 at its left edge and 1 at
// its right. The first and the last item always give 1, which grows the
// single inner neighbour fully. A slot without width gives 0.
double HoverFractionAt(const TDock& item, int32_t x, const Rect& rect);

}  // namespace qv
