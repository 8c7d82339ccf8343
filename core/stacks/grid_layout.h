#pragma once

#include <cstdint>

#include "core/util/geometry_types.h"

namespace qv {

// The grid: all entries fly out of the dock item into cells on a dark
// rounded panel with a pointer down to the item. `steps` is the grid's T.
struct GridShape {
  int32_t Columns = 1;
  int32_t Rows = 1;
  int32_t CellSize = 0;
  int32_t DockGap = 0;
  int32_t EdgeShift = 0;  // how far the window was pushed to stay on the screen
  Size Window;
};

// Columns Round(sqrt n) + 1 and enough rows; a cell holds the picture and a
// line of text of `textHeight`.
GridShape MakeGridShape(int32_t entries, int32_t gridIconSize, int32_t textHeight, int32_t dockGap);

// The entry's cell at `step`: cells start stacked over the dock item, rise
// from the first step and spread sideways after a tenth of the animation.
Rect GridEntryRect(const GridShape& grid, int32_t index, int32_t step, int32_t steps);

// The side of the picture in a cell: from the dock's icon size up to the
// grid's.
int32_t GridPictureSize(int32_t iconSize, int32_t gridIconSize, int32_t step, int32_t steps);
Rect GridPictureRect(const Rect& cell, int32_t side);

// The caption's opacity: it fades in over the last 30 % of the animation;
// nothing before.
bool GridCaptionShown(int32_t step, int32_t steps);
uint8_t GridCaptionAlpha(int32_t step, int32_t steps);

// The panel behind the cells; empty (no area) early in the animation.
Rect GridPanelRect(const GridShape& grid, int32_t step, int32_t steps);

// The pointer under a fully open panel, at the dock item even when the
// window was pushed sideways.
struct GridPointer {
  int32_t X[3] = {0, 0, 0};
  int32_t Y[3] = {0, 0, 0};
};
GridPointer GridPointerAt(const GridShape& grid);

// The panel's opacity at a step, read from the window's own copy of the
// fade table; a dimmed window uses its fixed opacity instead.
uint8_t GridPanelOpacity(const uint8_t* table, int32_t tableSize, int32_t step,
                         uint8_t windowAlpha);

}  // namespace qv

namespace qv {

// The hover highlight glides from one cell to the next in 9 frames: `left`
// counts 8 .. 0 frames still to go.
Rect GridHoverGlide(const Rect& from, const Rect& to, int32_t left, int32_t cellSize);
// Its opacity at a fade level 0 .. 5.
uint8_t GridHoverOpacity(uint8_t alpha, int32_t level);
// Whether two rectangles share a pixel.
bool RectsMeet(const Rect& a, const Rect& b);

}  // namespace qv
