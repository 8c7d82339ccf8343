#pragma once

#include <cstdint>

namespace qv {

// Whether the dock is on screen, about to go, going (or gone) or coming.
enum class HideState : int32_t { Shown = 0, WaitingToHide = 1, Hiding = 2, Showing = 3 };

// The dock window's moment-to-moment state besides the item references:
// pointer, drag and animation progress. Default values are the start-up
// state: nothing pressed, dragged or animating.
struct DockState {
  int32_t IconSize = 0;  // S: the resting size, lowered by auto-resize
  int32_t PanelLeft = 0;
  int32_t PanelWidth = 0;

  double HoverFraction = 0;  // where the pointer stands within the hovered item
  int32_t ZoomStep = 0;      // 0 fully magnified .. 3 not magnified
  int32_t LastHoverX = -1;

  int32_t SlotWidth = 0;  // width of the slot opening or closing
  int32_t GrowStep = 0;   // k of k/5 while a new icon grows in
  int32_t SlideOffset = 0;
  bool SlideRight = false;

  HideState Hide = HideState::Shown;
  uint8_t CaptionAlpha = 255;
  bool CaptionShown = false;

  bool Dragging = false;
  bool ButtonDown = false;
  bool ShellDragging = false;
  bool Resizing = false;
  bool DropHover = false;
  bool Halting = false;
  bool StackCloseAllowed = true;
};

}  // namespace qv
