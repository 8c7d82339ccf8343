#pragma once

#include <array>
#include <cstdint>

#include "core/util/geometry_types.h"

namespace qv {

// The preview window's size, fixed when it is made.
inline constexpr Size kPreviewSize{280, 180};
// A shown preview keeps this far from every screen edge.
inline constexpr int32_t kPreviewScreenMargin = 30;
// A dragged preview sticks to an edge of the work area this close to it.
inline constexpr int32_t kPreviewSnapDistance = 15;
// The frame leaves this much of the window's width and height around the
// picture: the close button above it, the rounded corners around it.
inline constexpr int32_t kPreviewPictureInset = 32;

// The close button in the window's top right corner.
Rect PreviewCloseButton(Size window);

// One of the frame's four rounded corners: a quarter arc inside Box,
// starting at StartAngle degrees and sweeping 90.
struct FrameArc {
  Rect Box;
  int32_t StartAngle = 0;

  bool operator==(const FrameArc&) const = default;
};

// The closed path of the frame, corner by corner (top left, top right,
// bottom right, bottom left). It spans x 0 to W - 21 and y 20 to H - 1, so
// the close button stands clear of it.
std::array<FrameArc, 4> PreviewFrameArcs(Size window);

// The size a picture or video of `picture` is shown at: scaled to fit the
// window less the inset, keeping its shape, each side rounded. A picture
// without area (a broken file, a video without a size) gets 0 x 0.
Size FitPreviewPicture(Size window, Size picture);

// Where a picture or video shown at `shown` sits in the window: centred in
// the area inside the frame.
Rect PreviewPictureRect(Size window, Size shown);

// A window of `size` centred on the pointer.
Rect CentreOnPointer(int32_t x, int32_t y, Size size);

// The window moved, not resized, so that it keeps the margin from every
// edge of a screen of `screen`; when it cannot keep both, the right and
// bottom margins win.
Rect KeepPreviewOnScreen(const Rect& window, Size screen);

// Where a dragged window lands: any edge within the snap distance of the
// same edge of the work area is moved onto it (left before right, top
// before bottom).
Rect SnapToWorkArea(const Rect& window, const Rect& workArea);

}  // namespace qv
