#pragma once

#include <cstdint>
#include <vector>

#include "core/dock/dock_item.h"
#include "core/dock/item_list.h"
#include "core/dock/layout_input.h"
#include "core/util/geometry_types.h"

namespace qv {

// Items passed in must belong to the list passed with them. Coordinates are
// the dock window's, whose left edge is the screen's, so x is also screen x.

// The item's slot size: an opening or closing slot takes SlotWidth, every
// other slot its size plus the border width (none for a separator).
Size ItemBox(const TDock& item, const LayoutInput& input);

// The item's slot. Icons stand on one base line and grow upwards; a
// separator fills its own band at the bottom.
Rect ItemRect(const TDock& item, const TDockList& list, const LayoutInput& input,
              int32_t panelLeft);

// Borders plus every slot.
int32_t PanelWidthFor(const TDockList& list, const LayoutInput& input);

// The panel is centred and may be wider than the window, so this can be
// negative; the halving truncates toward zero.
constexpr int32_t PanelLeftFor(int32_t windowWidth, int32_t panelWidth) {
  return (windowWidth - panelWidth) / 2;
}

// The first item from the left whose slot holds the point, or null.
TDock* ItemAt(const TDockList& list, const LayoutInput& input, int32_t panelLeft, int32_t x,
              int32_t y);
// The same with every slot stretched over the window's full height.
TDock* ItemColumnAt(const TDockList& list, const LayoutInput& input, int32_t panelLeft, int32_t x,
                    int32_t y);

struct ItemLayout {
  const TDock* Item = nullptr;
  int32_t Magnified = 0;  // ItemSize
  Size Box;
  Rect Slot;
};

struct DockLayout {
  int32_t PanelLeft = 0;
  int32_t PanelWidth = 0;
  std::vector<ItemLayout> Items;  // in list order
};

// Every item's size, box and slot in one pass, with the panel centred for
// its current width.
DockLayout ComputeLayout(const TDockList& list, const LayoutInput& input);
// The same with the panel's left edge held where the caller last put it.
DockLayout ComputeLayout(const TDockList& list, const LayoutInput& input, int32_t panelLeft);

}  // namespace qv
