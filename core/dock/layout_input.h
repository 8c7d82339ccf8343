#pragma once

#include <cstdint>

#include "core/config/dock_options.h"
#include "core/dock/dock_item.h"

namespace qv {

// Everything the dock's layout depends on, copied from the dock window's
// state by the caller. The layout functions read only this record and the
// item list, never a live window, so they give the same answer in tests.
struct LayoutInput {
  int32_t IconSize = 0;       // size of an icon at rest
  int32_t LargeIconSize = 0;  // size of the icon under the pointer at full zoom
  bool Magnification = false;
  bool Dock3D = false;
  int32_t BorderIcon = 0;  // extra width of every slot that is not a separator
  int32_t PanelOffset = 0;
  int32_t BreakWidth = 0;  // the skin's separator and border widths
  int32_t LeftBorderWidth = 0;
  int32_t RightBorderWidth = 0;
  int32_t WindowWidth = 0;  // the dock window spans the screen
  int32_t ScreenHeight = 0;
  const TDock* HoverItem = nullptr;
  double HoverFraction = 0.0;  // where the pointer stands within HoverItem, 0..1
  int32_t ZoomStep = 0;        // 0 full magnification .. 3 none
  const TDock* AddingItem = nullptr;
  const TDock* DeletingItem = nullptr;
  int32_t SlotWidth = 0;  // width of the opening or closing slot
};

// Room above the largest icon for the hover caption and launch bounces.
inline constexpr int32_t kDockHeadroom = 155;

constexpr int32_t DockWindowHeight(int32_t largeIconSize) {
  return largeIconSize + kDockHeadroom;
}

// The option-derived part of the input; the caller adds the resting icon
// size, the skin widths, the screen and the pointer state.
inline LayoutInput LayoutInputFromOptions(const DockOptions& options) {
  LayoutInput input;
  input.LargeIconSize = options.LargeIconSize;
  input.Magnification = options.EnableMagnification;
  input.Dock3D = options.Dock3D;
  input.BorderIcon = options.BorderIcon;
  input.PanelOffset = options.PanelOffset;
  return input;
}

}  // namespace qv
