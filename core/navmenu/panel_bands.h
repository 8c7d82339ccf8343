#pragma once

namespace qv::navmenu {

// Rows of the gradient panel: a gradient over the upper half (rounded down),
// the flat colour below it.
struct TPanelBands {
  int GradientTop = 0;
  int GradientHeight = 0;
  int FlatTop = 0;
  int FlatHeight = 0;
};

TPanelBands SplitPanelBands(int height);

}  // namespace qv::navmenu
