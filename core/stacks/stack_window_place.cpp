/*
 * Works out a stack window's top left corner: a grid is centred over its item and pushed inside
 * the screen, while a fan is placed by its right edge.
 */
#include "core/stacks/stack_window_place.h"

#include "core/stacks/stack_window_round.h"

namespace qv {
namespace {

StackPlacement PlaceGrid(Size window, const Rect& item, int32_t screenWidth) {
  StackPlacement p;
  p.Left = item.Left + Div(item.Width() - window.Width, 2);
  // On a 1000 pixel screen, a 300 wide window at 750 moves to 690 with an EdgeShift of 60.
  if (p.Left + window.Width > screenWidth - 10) {
    p.EdgeShift = p.Left + window.Width - screenWidth + 10;
    p.Left = screenWidth - window.Width - 10;
  }
  // Tested last, so the left margin wins when both cannot be kept.
  if (p.Left < 10) {
    p.EdgeShift = p.Left - 10;
    p.Left = 10;
  }
  return p;
}

}  // namespace

StackPlacement PlaceStackWindow(StackView view, Size window, const Rect& item, int32_t dockTop,
                                int32_t dockGap, int32_t fanItemSize, int32_t screenWidth) {
  StackPlacement p;
  if (view == StackView::Grid) {
    p = PlaceGrid(window, item, screenWidth);
  } else {
    p.Left = item.Left + Div(item.Width() - fanItemSize - 10, 2) + fanItemSize + 80 - window.Width;
  }
  p.Top = dockTop + item.Top + dockGap - window.Height;
  return p;
}

}  // namespace qv
