/*
 * Lays the dock's items side by side from the panel's left border, each slot starting where the
 * previous one ends. The list is walked from First() each time and every width comes from BoxFor,
 * so slots, hit tests and the panel width agree for the same input. Nothing is kept between calls:
 * a result holds only until the list or the LayoutInput changes.
 */
#include "core/dock/geometry.h"

#include "core/dock/magnification.h"

namespace qv {
namespace {

constexpr int32_t kSeparator3DHeight = 40;
// Distance of the icons' base line above the window's bottom.
constexpr int32_t kBaseLine3D = 15;
constexpr int32_t kBaseLineFlat = 8;

bool IsResizingSlot(const TDock& item, const LayoutInput& input) {
  // Compares addresses, so a null AddingItem or DeletingItem matches nothing.
  return &item == input.AddingItem || &item == input.DeletingItem;
}

Size BoxFor(const TDock& item, const LayoutInput& input, int32_t size, bool separator) {
  Size box;
  box.Width = separator ? size : size + input.BorderIcon;
  // Comes after the normal width so that it replaces it, for separators too; the height is
  // unaffected.
  if (IsResizingSlot(item, input))
    box.Width = input.SlotWidth;
  box.Height = separator ? (input.Dock3D ? kSeparator3DHeight : input.IconSize) : size;
  return box;
}

// The slot of a box whose left edge is `left`; everything hangs from its
// bottom edge.
Rect PlaceBox(const LayoutInput& input, bool separator, int32_t left, Size box) {
  const int32_t height = DockWindowHeight(input.LargeIconSize);
  int32_t bottom = height - kBaseLineFlat;
  // In a window 200 pixels high an icon stands on 192 when flat and on 185 in 3D, while a 3D
  // separator reaches down to 200.
  if (input.Dock3D)
    bottom = separator ? height : height - kBaseLine3D;
  return Rect{left, bottom - box.Height, left + box.Width, bottom};
}

ItemLayout LayOut(const TDock& item, const LayoutInput& input, int32_t left) {
  const bool separator = IsSeparator(item);
  ItemLayout layout;
  layout.Item = &item;
  layout.Magnified = ItemSize(item, input);
  layout.Box = BoxFor(item, input, layout.Magnified, separator);
  layout.Slot = PlaceBox(input, separator, left, layout.Box);
  return layout;
}

TDock* FirstSlotHolding(const TDockList& list, const LayoutInput& input, int32_t panelLeft,
                        int32_t x, int32_t y, bool wholeColumn) {
  int32_t left = panelLeft + input.LeftBorderWidth;
  for (TDock* item = list.First(); item != nullptr; item = item->Next) {
    Rect slot = LayOut(*item, input, left).Slot;
    // Slots adjoin, so this right edge is the next slot's left; the stretching below touches only
    // top and bottom.
    left = slot.Right;
    if (wholeColumn) {
      slot.Top = 0;
      slot.Bottom = DockWindowHeight(input.LargeIconSize);
    }
    if (slot.Contains(x, y))
      return item;
  }
  return nullptr;
}

}  // namespace

Size ItemBox(const TDock& item, const LayoutInput& input) {
  return BoxFor(item, input, ItemSize(item, input), IsSeparator(item));
}

Rect ItemRect(const TDock& item, const TDockList& list, const LayoutInput& input,
              int32_t panelLeft) {
  int32_t left = panelLeft + input.LeftBorderWidth;
  // The walk starts over at each call, so ComputeLayout is the better choice when every slot is
  // needed.
  for (const TDock* before = list.First(); before != nullptr && before != &item;
       before = before->Next)
    left += ItemBox(*before, input).Width;
  return LayOut(item, input, left).Slot;
}

int32_t PanelWidthFor(const TDockList& list, const LayoutInput& input) {
  int32_t width = input.LeftBorderWidth + input.RightBorderWidth;
  for (const TDock* item = list.First(); item != nullptr; item = item->Next)
    width += ItemBox(*item, input).Width;
  return width;
}

TDock* ItemAt(const TDockList& list, const LayoutInput& input, int32_t panelLeft, int32_t x,
              int32_t y) {
  return FirstSlotHolding(list, input, panelLeft, x, y, false);
}

TDock* ItemColumnAt(const TDockList& list, const LayoutInput& input, int32_t panelLeft, int32_t x,
                    int32_t y) {
  return FirstSlotHolding(list, input, panelLeft, x, y, true);
}

DockLayout ComputeLayout(const TDockList& list, const LayoutInput& input, int32_t panelLeft) {
  DockLayout layout;
  layout.PanelLeft = panelLeft;
  int32_t left = panelLeft + input.LeftBorderWidth;
  for (const TDock* item = list.First(); item != nullptr; item = item->Next) {
    layout.Items.push_back(LayOut(*item, input, left));
    left = layout.Items.back().Slot.Right;
  }
  // Here left stands at the last slot's right edge, so the result equals PanelWidthFor: borders of
  // 10 and three slots of 58 give 194.
  layout.PanelWidth = left - panelLeft + input.RightBorderWidth;
  return layout;
}

DockLayout ComputeLayout(const TDockList& list, const LayoutInput& input) {
  // Lay the row out from 0 first: the centre depends on the total width.
  DockLayout layout = ComputeLayout(list, input, 0);
  layout.PanelLeft = PanelLeftFor(input.WindowWidth, layout.PanelWidth);
  // Widths do not depend on the panel's position, so a shift is enough: with a 1920 pixel window
  // and a panel width of 194 every slot moves right by 863.
  for (ItemLayout& item : layout.Items) {
    item.Slot.Left += layout.PanelLeft;
    item.Slot.Right += layout.PanelLeft;
  }
  return layout;
}

}  // namespace qv
