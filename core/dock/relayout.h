#pragma once

#include <cstdint>

#include "core/dock/item_list.h"
#include "core/dock/layout_input.h"

namespace qv {

// Auto-resize never takes the icons below the smallest size the options
// allow, even when the dock then still overflows the screen.
inline constexpr int32_t kSmallestAutoIconSize = 32;

struct ResizeResult {
  int32_t IconSize = 0;
  int32_t PanelWidth = 0;
  int32_t PanelLeft = 0;
  bool PanelChanged = false;  // the width differed: redraw the panel's surroundings
  bool Resized = false;       // auto-resize ran: repaint everything
};

// The sizing half of a relayout. Nothing changes while the panel keeps its
// width. Otherwise, with auto-resize on, a dock wider than the window
// shrinks from the configured size until it fits, and a shrunken one grows
// back only while it would still fit at full magnification.
ResizeResult FitIconSize(const TDockList& list, const LayoutInput& input,
                         int32_t configuredIconSize, bool autoResize, int32_t currentPanelWidth);

}  // namespace qv
