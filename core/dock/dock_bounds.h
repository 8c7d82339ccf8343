#pragma once

#include <cstdint>

#include "core/dock/layout_input.h"
#include "core/util/geometry_types.h"

namespace qv {

// Top of the dock windows when fully shown: their bottom lies PanelOffset
// pixels above the bottom of the screen.
int32_t DockShownTop(const LayoutInput& input);

// Bounds, in screen coordinates, of both dock windows when fully shown.
Rect DockShownBounds(const LayoutInput& input);

// Whether a screen point lies in the band where the dock reacts to the
// pointer: the panel's inner width, from the base up to a little above the
// tallest icon the dock can show.
bool IsOverDock(int32_t screenX, int32_t screenY, const LayoutInput& input, int32_t panelLeft,
                int32_t panelWidth);

// Whether y lies on the band's bottom edge, which brings back a hidden dock.
// Meant for points already found over the dock.
bool IsAtBottomEdge(int32_t screenY, const LayoutInput& input);

}  // namespace qv
