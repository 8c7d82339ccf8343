/*
 * Derives the fully shown dock's bounds and its pointer band from one bottom line, DockBottom, so
 * the windows and the band move together when PanelOffset changes.
 */
#include "core/dock/dock_bounds.h"

#include "core/dock/magnification.h"

namespace qv {
namespace {

// Slack above the tallest icon that still counts as over the dock.
constexpr int32_t kBandSlack = 15;

int32_t DockBottom(const LayoutInput& input) {
  return input.ScreenHeight - input.PanelOffset;
}

}  // namespace

int32_t DockShownTop(const LayoutInput& input) {
  return DockBottom(input) - DockWindowHeight(input.LargeIconSize);
}

Rect DockShownBounds(const LayoutInput& input) {
  return Rect{0, DockShownTop(input), input.WindowWidth, DockBottom(input)};
}

bool IsOverDock(int32_t screenX, int32_t screenY, const LayoutInput& input, int32_t panelLeft,
                int32_t panelWidth) {
  const int32_t zoom = input.Magnification ? ZoomRange(input.LargeIconSize, input.IconSize) : 0;
  const int32_t tallest = input.IconSize + zoom;
  const int32_t bottom = DockBottom(input);
  // Without magnification, an IconSize of 48 and a bottom of 1080 give 1017 < y <= 1080, so rows
  // 1018 to 1080 count.
  const bool inRows = bottom - tallest - kBandSlack < screenY && screenY <= bottom;
  const bool inColumns = panelLeft + input.LeftBorderWidth <= screenX &&
                         screenX < panelLeft + panelWidth - input.RightBorderWidth;
  return inRows && inColumns;
}

bool IsAtBottomEdge(int32_t screenY, const LayoutInput& input) {
  // With PanelOffset 0 the lowest pixel row of the screen is ScreenHeight - 1, which is why one is
  // subtracted.
  return screenY >= DockBottom(input) - 1;
}

}  // namespace qv
