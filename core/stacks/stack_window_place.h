#pragma once

#include <cstdint>

#include "core/stacks/stack_window_setup.h"
#include "core/util/geometry_types.h"

namespace qv {

// Where a stack window stands over its dock item. `item` is the item's slot
// in dock window coordinates and `dockTop` the dock window's top on the
// screen; the window's lower edge lies 6 pixels below the slot.
struct StackPlacement {
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t EdgeShift = 0;  // grid: how far it was pushed to stay 10 pixels inside the screen
};

StackPlacement PlaceStackWindow(StackView view, Size window, const Rect& item, int32_t dockTop,
                                int32_t dockGap, int32_t fanItemSize, int32_t screenWidth);

// The room kept free over the dock item at the bottom of the window.
inline int32_t StackDockGap(const Rect& item) {
  return item.Height() + 6;
}

}  // namespace qv
