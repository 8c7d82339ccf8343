/*
 * Chooses the icon size and left edge for a panel whose width may have changed. FitIconSize
 * measures the panel at the current size and, when a resize is due, hands over to Shrink or Grow.
 * Both try one pixel at a time and measure the row again at each size.
 */
#include "core/dock/relayout.h"

#include "core/dock/geometry.h"
#include "core/dock/magnification.h"

namespace qv {
namespace {

// The input is a copy, so a trial size never reaches the caller's layout.
int32_t WidthAt(const TDockList& list, LayoutInput input, int32_t iconSize) {
  input.IconSize = iconSize;
  return PanelWidthFor(list, input);
}

ResizeResult Resizing(int32_t iconSize) {
  ResizeResult result;
  result.IconSize = iconSize;
  result.PanelChanged = true;
  result.Resized = true;
  return result;
}

// Counts down from the configured size, not the current one, so the first fit is also the largest.
// A configured size already at or below the minimum is kept as it is.
ResizeResult Shrink(const TDockList& list, const LayoutInput& input, int32_t configuredIconSize) {
  ResizeResult result = Resizing(configuredIconSize);
  result.PanelWidth = WidthAt(list, input, result.IconSize);
  while (result.PanelWidth > input.WindowWidth && result.IconSize > kSmallestAutoIconSize) {
    --result.IconSize;
    result.PanelWidth = WidthAt(list, input, result.IconSize);
  }
  return result;
}

// Stops at the first size where the fully magnified dock, which adds twice
// the gap between the large and the rest size, no longer fits.
ResizeResult Grow(const TDockList& list, const LayoutInput& input, int32_t configuredIconSize) {
  // The first trial is the current size, so the result can equal it and still be marked Resized.
  ResizeResult result = Resizing(input.IconSize);
  for (;;) {
    result.PanelWidth = WidthAt(list, input, result.IconSize);
    // With a large size of 80, a trial size of 50 reserves 60 more pixels and 51 reserves 58.
    const int32_t magnifiedExtra = 2 * ZoomRange(input.LargeIconSize, result.IconSize);
    if (result.PanelWidth + magnifiedExtra >= input.WindowWidth ||
        result.IconSize >= configuredIconSize)
      return result;
    ++result.IconSize;
  }
}

}  // namespace

ResizeResult FitIconSize(const TDockList& list, const LayoutInput& input,
                         int32_t configuredIconSize, bool autoResize, int32_t currentPanelWidth) {
  ResizeResult result;
  result.IconSize = input.IconSize;
  result.PanelWidth = PanelWidthFor(list, input);
  result.PanelChanged = result.PanelWidth != currentPanelWidth;
  if (result.PanelChanged && autoResize) {
    if (result.PanelWidth > input.WindowWidth)
      result = Shrink(list, input, configuredIconSize);
    else if (input.IconSize < configuredIconSize)
      result = Grow(list, input, configuredIconSize);
  }
  // Comes last because Shrink and Grow replace the whole result, including the width this depends
  // on.
  result.PanelLeft = PanelLeftFor(input.WindowWidth, result.PanelWidth);
  return result;
}

}  // namespace qv
