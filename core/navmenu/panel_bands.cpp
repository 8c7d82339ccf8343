/*
 * Splits a height into two stacked bands: 5 gives 2 and 3.
 */
#include "core/navmenu/panel_bands.h"

namespace qv::navmenu {

TPanelBands SplitPanelBands(int height) {
  if (height <= 0)
    return {};
  const int half = height / 2;
  return TPanelBands{0, half, half, height - half};
}

}  // namespace qv::navmenu
