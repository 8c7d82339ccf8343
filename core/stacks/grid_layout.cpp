/*
 * Computes the grid's geometry and opacities as pure functions of the animation step.
 * MakeGridShape fixes columns, rows and window size once, and the cell, panel and pointer
 * functions read them from the GridShape; EdgeShift starts at 0 and has to be set on that shape
 * before cells and pointer are placed. The hover functions at the end work on finished cell
 * rectangles and have their own frame counters.
 */
#include "core/stacks/grid_layout.h"

#include <algorithm>
#include <cmath>

#include "core/stacks/stack_window_round.h"

namespace qv {
namespace {

int32_t ClampStep(int32_t step, int32_t steps) {
  return std::clamp(step, 0, std::max(steps, 1));
}

}  // namespace

GridShape MakeGridShape(int32_t entries, int32_t gridIconSize, int32_t textHeight,
                        int32_t dockGap) {
  GridShape grid;
  grid.Columns = RoundEven(std::sqrt(static_cast<double>(std::max(entries, 0)))) + 1;
  grid.Rows = RoundEven(static_cast<double>(entries) / grid.Columns);
  // Rounding can leave too few rows: 9 entries give 4 columns and 9 / 4 rounds to 2 rows, only 8
  // cells, so a third row is added.
  if (grid.Rows * grid.Columns < entries)
    ++grid.Rows;
  grid.CellSize = textHeight + gridIconSize + 20;
  grid.DockGap = dockGap;
  grid.Window = {grid.Columns * grid.CellSize + 20, grid.Rows * grid.CellSize + dockGap + 40};
  return grid;
}

Rect GridEntryRect(const GridShape& grid, int32_t index, int32_t step, int32_t steps) {
  const double g = std::max(steps, 1);
  const double s = ClampStep(step, steps);
  const int32_t c = grid.CellSize;
  const double home = (grid.Window.Width - 20.0 - c) / 2 + grid.EdgeShift;
  Rect r;
  if (s > RoundEven(g * 0.1)) {
    // spread runs from 0 at a tenth of the animation to 1 at its end. With 4 columns of 100, home
    // is 150; at step 11 of 20 spread is 0.5, so column 3 has Left 0.5 * 300 + 0.5 * 150 + 10 =
    // 235.
    const double spread = (s - 0.1 * g) / (0.9 * g);
    r.Left = RoundEven(spread * ((index % grid.Columns) * c) + home * (1 - spread)) + 10;
  } else {
    r.Left = RoundEven(home) + 10;
  }
  const int32_t rowsBelow = grid.Rows - index / grid.Columns;
  // At the last step the top row ends at Top 10, because the window is 40 pixels taller than its
  // rows and dock gap.
  r.Top = RoundEven(grid.Window.Height - grid.DockGap - s / g * (rowsBelow * c + 30));
  r.Right = r.Left + c;
  r.Bottom = r.Top + c;
  return r;
}

int32_t GridPictureSize(int32_t iconSize, int32_t gridIconSize, int32_t step, int32_t steps) {
  const double g = std::max(steps, 1);
  const double s = ClampStep(step, steps);
  return RoundEven((1 - s / g) * iconSize + s * gridIconSize / g);
}

Rect GridPictureRect(const Rect& cell, int32_t side) {
  const int32_t left = cell.Left + Div(cell.Width() - side, 2);
  return {left, cell.Top + 6, left + side, cell.Top + 6 + side};
}

bool GridCaptionShown(int32_t step, int32_t steps) {
  return step > RoundEven(steps * 0.7);
}

uint8_t GridCaptionAlpha(int32_t step, int32_t steps) {
  const double g = std::max(steps, 1);
  const double s = ClampStep(step, steps);
  return static_cast<uint8_t>(std::clamp(RoundEven((s - 0.7 * g) * 255 / (0.3 * g)), 0, 255));
}

Rect GridPanelRect(const GridShape& grid, int32_t step, int32_t steps) {
  const double g = std::max(steps, 1);
  const double s = ClampStep(step, steps);
  const int32_t pw = RoundEven((s - 0.4 * g) * grid.Window.Width / (0.6 * g));
  const int32_t ph =
      RoundEven((s - 0.4 * g) * (grid.Window.Height - grid.DockGap - 20) / (0.6 * g));
  // Up to 40 % of the animation the sizes are zero or negative, which must become an empty
  // rectangle and not an inverted one.
  if (pw <= 0 || ph <= 0)
    return {};
  const int32_t left = Div(grid.Window.Width - pw, 2);
  const int32_t top = Div(grid.Window.Height - grid.DockGap - ph - 20, 2);
  return {left, top, left + pw, top + ph};
}

GridPointer GridPointerAt(const GridShape& grid) {
  const int32_t cx = Div(grid.Window.Width - 20, 2) + grid.EdgeShift;
  // The open panel ends 20 pixels above the dock gap, so the pointer's base overlaps its last
  // pixel row and leaves no seam.
  const int32_t y0 = grid.Window.Height - grid.DockGap - 21;
  return {{cx, cx + 20, cx + 10}, {y0, y0, grid.Window.Height - grid.DockGap - 10}};
}

uint8_t GridPanelOpacity(const uint8_t* table, int32_t tableSize, int32_t step,
                         uint8_t windowAlpha) {
  if (windowAlpha != 255)
    return windowAlpha;
  if (table == nullptr || tableSize <= 0)
    return 0;
  // Steps past the table's end keep its last value.
  return table[std::clamp(step, 0, tableSize - 1)];
}

}  // namespace qv

namespace qv {

Rect GridHoverGlide(const Rect& from, const Rect& to, int32_t left, int32_t cellSize) {
  const double d = left;
  Rect r;
  // left = 8 gives the old cell and 0 the new one; going from Left 10 to 110, left = 4 gives 60.
  r.Left = RoundEven((1 - d / 8) * to.Left + d * from.Left / 8);
  r.Top = RoundEven((1 - d / 8) * to.Top + d * from.Top / 8);
  r.Right = r.Left + cellSize;
  r.Bottom = r.Top + cellSize;
  return r;
}

uint8_t GridHoverOpacity(uint8_t alpha, int32_t level) {
  return static_cast<uint8_t>(std::clamp(RoundEven(alpha * std::clamp(level, 0, 5) / 5.0), 0, 255));
}

bool RectsMeet(const Rect& a, const Rect& b) {
  // Right and Bottom are exclusive, so rectangles that only touch at an edge do not meet.
  return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

}  // namespace qv
