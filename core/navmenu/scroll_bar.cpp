/*
 * Maps between a scroll offset and a thumb position: Scale sets the ratio, ThumbLength and
 * ThumbPosition follow from it, and OffsetForThumb inverts it.
 */
#include "core/navmenu/scroll_bar.h"

#include <algorithm>
#include <cmath>

namespace qv::navmenu {

namespace {
int RoundEven(double v) {
  // Halves go to the even neighbour in the default rounding mode: 2.5 gives 2, 3.5 gives 4.
  return static_cast<int>(std::nearbyint(v));
}
}  // namespace

double TScrollGeometry::Scale() const {
  if (ContentHeight <= 0)
    return 0;
  return static_cast<double>(ControlHeight - UpHeight - DownHeight - 20) / ContentHeight;
}

int TScrollGeometry::ThumbLength() const {
  return RoundEven(ControlHeight * Scale() + 30);
}

int TScrollGeometry::ThumbPosition(int scrollOffset) const {
  const int position = RoundEven(UpHeight + Scale() * scrollOffset - 5);
  const int low = UpHeight - 5;
  // With heights 200, arrows 20 and content 400 the scale is 0.35 and the thumb 100, so offset 200
  // lands exactly on this limit, 85.
  const int high = ControlHeight - DownHeight - ThumbLength() + 5;
  // The upper limit wins when a very short control leaves no room at all.
  return std::min(std::max(position, low), high);
}

int TScrollGeometry::OffsetForThumb(int thumbPosition) const {
  const double scale = Scale();
  if (scale <= 0)
    return 0;
  const int offset = RoundEven((thumbPosition - UpHeight + 5) / scale);
  const int maxOffset = std::max(0, ContentHeight - ControlHeight);
  return std::clamp(offset, 0, maxOffset);
}

}  // namespace qv::navmenu
