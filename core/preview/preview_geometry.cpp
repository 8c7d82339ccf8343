/*
 * Computes the rectangles of the preview window: its frame and close button, the picture inside
 * it, and its place on the screen. It keeps no state. A picture's size goes through
 * FitPreviewPicture first, and the result is what PreviewPictureRect expects as `shown`. The
 * placing functions only shift a window, so its size survives them.
 */
#include "core/preview/preview_geometry.h"

#include <algorithm>
#include <cstdlib>

#include "core/stacks/stack_window_round.h"

namespace qv {
namespace {

constexpr int32_t kCloseButtonSide = 20;
constexpr int32_t kCornerSide = 19;
// The picture's place is centred in the window less the inset, then pushed
// right and down by these to sit inside the frame.
constexpr int32_t kPictureShiftX = 6;
constexpr int32_t kPictureShiftY = 26;

Rect Moved(const Rect& r, int32_t dx, int32_t dy) {
  return {r.Left + dx, r.Top + dy, r.Right + dx, r.Bottom + dy};
}

Rect Square(int32_t left, int32_t top) {
  return {left, top, left + kCornerSide, top + kCornerSide};
}

// How far a window moves to put the first of its two edges that is within
// the snap distance of the work area's matching edge onto it; 0 for none.
int32_t SnapShift(int32_t low, int32_t high, int32_t areaLow, int32_t areaHigh) {
  // A distance of exactly 15 still snaps. A low edge already in place returns 0 here, so the high
  // edge is then not tried.
  if (std::abs(areaLow - low) <= kPreviewSnapDistance)
    return areaLow - low;
  if (std::abs(areaHigh - high) <= kPreviewSnapDistance)
    return areaHigh - high;
  return 0;
}

}  // namespace

Rect PreviewCloseButton(Size window) {
  return {window.Width - kCloseButtonSide, 0, window.Width, kCloseButtonSide};
}

std::array<FrameArc, 4> PreviewFrameArcs(Size window) {
  const int32_t right = window.Width - 2 * kCloseButtonSide;
  const int32_t bottom = window.Height - kCloseButtonSide;
  // Each start angle is 90 further than the last, modulo 360, so every arc ends where the side to
  // the next corner begins. For 280 x 180 the right boxes span x 240 to 259 and the bottom ones y
  // 160 to 179.
  return {{{Square(0, kCloseButtonSide), 180},
           {Square(right, kCloseButtonSide), 270},
           {Square(right, bottom), 0},
           {Square(0, bottom), 90}}};
}

Size FitPreviewPicture(Size window, Size picture) {
  const int32_t boxWidth = window.Width - kPreviewPictureInset;
  const int32_t boxHeight = window.Height - kPreviewPictureInset;
  // This keeps the divisions below from dividing by zero, and a window smaller than the inset from
  // giving a negative scale.
  if (picture.Width <= 0 || picture.Height <= 0 || boxWidth <= 0 || boxHeight <= 0)
    return {};
  // The tighter side decides. In a 280 x 180 window the box is 248 x 148, so an 800 x 600 picture
  // takes 148 / 600 and becomes 197 x 148. The scale may exceed 1, so small pictures are enlarged.
  const double scale = std::min(static_cast<double>(boxWidth) / picture.Width,
                                static_cast<double>(boxHeight) / picture.Height);
  return {RoundEven(picture.Width * scale), RoundEven(picture.Height * scale)};
}

Rect PreviewPictureRect(Size window, Size shown) {
  const int32_t left = Div(window.Width - shown.Width - kPreviewPictureInset, 2) + kPictureShiftX;
  const int32_t top = Div(window.Height - shown.Height - kPreviewPictureInset, 2) + kPictureShiftY;
  return {left, top, left + shown.Width, top + shown.Height};
}

Rect CentreOnPointer(int32_t x, int32_t y, Size size) {
  const int32_t left = x - Div(size.Width, 2);
  const int32_t top = y - Div(size.Height, 2);
  return {left, top, left + size.Width, top + size.Height};
}

Rect KeepPreviewOnScreen(const Rect& window, Size screen) {
  Rect r = window;
  r = Moved(r, std::max(0, kPreviewScreenMargin - r.Left),
            std::max(0, kPreviewScreenMargin - r.Top));
  const int32_t maxRight = screen.Width - kPreviewScreenMargin;
  const int32_t maxBottom = screen.Height - kPreviewScreenMargin;
  // These shifts are measured on the already moved rectangle; being last, they win when the window
  // is too large for both margins.
  return Moved(r, std::min(0, maxRight - r.Right), std::min(0, maxBottom - r.Bottom));
}

Rect SnapToWorkArea(const Rect& window, const Rect& workArea) {
  // The two axes snap independently, so a window near a corner sticks to both edges.
  return Moved(window, SnapShift(window.Left, window.Right, workArea.Left, workArea.Right),
               SnapShift(window.Top, window.Bottom, workArea.Top, workArea.Bottom));
}

}  // namespace qv
