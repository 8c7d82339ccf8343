#include "core/dock/magnification.h"

#include <algorithm>
#include <cmath>

#include "core/dock/item_kind.h"

namespace qv {
namespace {

constexpr int32_t kZoomSteps = 3;

// Halves go to the even neighbour: nearbyint under the default rounding
// mode, which the program never changes.
int32_t RoundToEven(double value) {
  return static_cast<int32_t>(std::nearbyint(value));
}

// The share of ZoomGain the item receives; only called with a hover item.
double GainShare(const TDock& item, const TDock& hover, double fraction) {
  if (&item == &hover)
    return 1.0;
  if (&item == hover.Next)
    return fraction;
  if (&item == hover.Prev) {
    // With no right neighbour to take its part, the left one takes it all.
    const double lastBonus = hover.Next == nullptr ? 1.0 : 0.0;
    return lastBonus + 1.0 - fraction;
  }
  return 0.0;
}

}  // namespace

bool IsSeparator(const TDock& item) {
  return KindOf(item) == DockItemKind::Separator;
}

int32_t ZoomRange(int32_t largeSize, int32_t restSize) {
  return std::max(largeSize - restSize, 0);
}

double ZoomGain(const LayoutInput& input) {
  const double range = ZoomRange(input.LargeIconSize, input.IconSize);
  return range - range * input.ZoomStep / kZoomSteps;
}

int32_t ItemSize(const TDock& item, const LayoutInput& input) {
  const int32_t base = IsSeparator(item) ? input.BreakWidth : input.IconSize;
  if (!input.Magnification || input.HoverItem == nullptr)
    return base;
  const double share = GainShare(item, *input.HoverItem, input.HoverFraction);
  if (share == 0.0)
    return base;
  return RoundToEven(base + ZoomGain(input) * share);
}

double HoverFractionAt(const TDock& item, int32_t x, const Rect& rect) {
  if (item.Prev == nullptr || item.Next == nullptr)
    return 1.0;
  if (rect.Width() <= 0)
    return 0.0;
  return static_cast<double>(x - rect.Left) / rect.Width();
}

}  // namespace qv
