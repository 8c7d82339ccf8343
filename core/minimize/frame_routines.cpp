/*
 * Renders single frames of a minimize animation by copying pixels from a captured window picture
 * into a frame surface. DrawMinimizeFrame clears the surface, then hands over to a plain stretch,
 * the shrinking rectangle or the genie effect. Rectangle frames go through StretchInto and genie
 * rows through CopyRow and ScaleRow; both routes clip against the frame, so the geometry may lie
 * partly or wholly outside it. Nothing is kept between calls: a frame depends only on its
 * arguments.
 */
#include "core/minimize/frame_routines.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace qv {
namespace {

constexpr double kPhaseOneEnd = 0.3;

// Rectangles come from other programs' windows, so an interpolation may
// land anywhere; clamping keeps the conversion defined.
int64_t Trunc(double value) {
  constexpr double kLimit = static_cast<double>(std::numeric_limits<int32_t>::max());
  // std::clamp would hand a NaN back unchanged, and converting that to an integer is undefined.
  if (std::isnan(value))
    return 0;
  return static_cast<int64_t>(std::clamp(value, -kLimit, kLimit));
}

// (1 - g)·a + g·b, formed in double from the single-precision g.
double Mix(float g, int64_t a, int64_t b) {
  const double weight = g;
  return (1.0 - weight) * static_cast<double>(a) + weight * static_cast<double>(b);
}

// The cosine ease that pulls a row from the window's edges to the slot's.
double Ease(double position, int32_t sourceHeight) {
  // Runs from 0 at position 0 through 0.5 halfway to 1 at sourceHeight, which must not be 0.
  return 0.5 * (1.0 - std::cos(std::numbers::pi * position / sourceHeight));
}

// Only the destination row is checked here, so sourceRow must already lie inside the capture;
// ScaleRow clips the columns.
void CopyRow(ConstPixelView capture, PixelView frame, int32_t sourceRow, int64_t destinationRow,
             int64_t left, int64_t count) {
  if (destinationRow < 0 || destinationRow >= frame.Height)
    return;
  ScaleRow(capture.Row(sourceRow), frame.Row(static_cast<int32_t>(destinationRow)), capture.Width,
           frame.Width, left, count);
}

void GeniePhaseOne(ConstPixelView capture, PixelView frame, const MinimizePath& path, float u) {
  const Rect& w = path.Window;
  const Rect& s = path.Target;
  const int64_t sh = capture.Height;
  // Ends with the picture's lower edge on the slot's top: for w.Top 100, sh 400 and s.Top 1000, u
  // = 0.5 gives 350 and u = 1 gives 600.
  const int64_t top = w.Top + Trunc(static_cast<double>(int64_t{s.Top} - w.Top - sh) * u);
  const int64_t windowRight = int64_t{w.Left} + capture.Width;
  for (int32_t i = 0; i < capture.Height; ++i) {
    // Scaling the ease by u leaves the rows straight at u = 0 and gives them phase two's starting
    // curve at u = 1, so the phases join without a jump.
    const float g = static_cast<float>(u * Ease(i, capture.Height));
    const int64_t left = Trunc(Mix(g, w.Left, s.Left));
    const int64_t right = Trunc(Mix(g, windowRight, s.Right));
    CopyRow(capture, frame, i, top + i, left, right - left + 1);
  }
}

void GeniePhaseTwo(ConstPixelView capture, PixelView frame, const MinimizePath& path, float v) {
  const Rect& w = path.Window;
  const Rect& s = path.Target;
  const int32_t sh = capture.Height;
  // Rows still above the slot: 300 of 400 at v = 0.25. The ease below is taken at v * sh + i,
  // which keeps the funnel fixed on the screen while the picture slides through it.
  const int64_t remaining = Trunc((1.0 - v) * sh);
  for (int64_t i = 0; i < remaining; ++i) {
    const auto g =
        static_cast<float>(Ease(static_cast<double>(v) * sh + static_cast<double>(i), sh));
    const int64_t left = Trunc(Mix(g, w.Left, s.Left));
    const int64_t right = Trunc(Mix(g, w.Right, s.Right));
    CopyRow(capture, frame, static_cast<int32_t>(i), s.Top - remaining + i, left, right - left + 1);
  }
  // A slot without height has nothing to pour into (and would divide by 0).
  const int64_t slotHeight = int64_t{s.Bottom} - s.Top;
  if (slotHeight <= 0)
    return;
  const int64_t filled = Trunc(static_cast<double>(slotHeight) * v);
  for (int64_t j = 0; j < filled; ++j) {
    // The rows that have left the funnel are squeezed into the slot's top: with sh 400, slotHeight
    // 40 and v = 0.25, j runs from 0 to 9 and reads rows 300 to 390.
    const int64_t row = (sh * j) / slotHeight + remaining;
    // Progress above 1 makes remaining negative, so the row needs a check before it serves as an
    // index.
    if (row >= 0 && row < sh)
      CopyRow(capture, frame, static_cast<int32_t>(row), s.Top + j, s.Left,
              int64_t{s.Right} - s.Left);
  }
}

void Clear(PixelView frame) {
  for (int32_t y = 0; y < frame.Height; ++y)
    std::fill_n(frame.Row(y), frame.Width, 0u);
}

}  // namespace

void ScaleRow(const uint32_t* source, uint32_t* destination, int32_t sourceWidth,
              int32_t destinationWidth, int64_t start, int64_t count) {
  // A count of 1 would divide by zero in the step, so a one-pixel row draws nothing.
  if (count <= 1 || sourceWidth <= 0)
    return;
  // Maps the first and last columns onto each other: 5 source pixels over a count of 3 give a step
  // of 2.0, reading columns 0, 2 and 4.
  const int64_t step = ((int64_t{sourceWidth} - 1) * 65536) / (count - 1);
  const int64_t first = std::max<int64_t>(0, start);
  const int64_t last = std::min<int64_t>(int64_t{destinationWidth} - 1, start + count - 1);
  // The source index is measured from start, not from the clipped first column, so cutting off the
  // left side does not shift the picture.
  for (int64_t x = first; x <= last; ++x)
    destination[x] = source[(step * (x - start)) / 65536];
}

void StretchInto(ConstPixelView capture, PixelView frame, const Rect& box) {
  const int64_t width = box.Width();
  const int64_t height = box.Height();
  if (width <= 0 || height <= 0 || capture.Width <= 0 || capture.Height <= 0)
    return;
  const int64_t top = std::max<int64_t>(0, box.Top);
  const int64_t bottom = std::min<int64_t>(frame.Height, box.Bottom);
  const int64_t left = std::max<int64_t>(0, box.Left);
  const int64_t right = std::min<int64_t>(frame.Width, box.Right);
  for (int64_t y = top; y < bottom; ++y) {
    const uint32_t* source =
        capture.Row(static_cast<int32_t>((y - box.Top) * capture.Height / height));
    uint32_t* destination = frame.Row(static_cast<int32_t>(y));
    for (int64_t x = left; x < right; ++x)
      destination[x] = source[(x - box.Left) * capture.Width / width];
  }
}

Rect DefaultFrameRect(const MinimizePath& path, float t) {
  const Rect& w = path.Window;
  const Rect& s = path.Target;
  const int64_t left = Trunc(Mix(t, w.Left, s.Left));
  const int64_t top = Trunc(Mix(t, w.Top, s.Top));
  const int64_t width = Trunc(Mix(t, int64_t{w.Right} - w.Left, int64_t{s.Right} - s.Left));
  const int64_t height = Trunc(Mix(t, int64_t{w.Bottom} - w.Top, int64_t{s.Bottom} - s.Top));
  const auto clamp = [](int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
  };
  // Left and width each fit 32 bits, but their sum may not, hence the clamp after adding.
  return {clamp(left), clamp(top), clamp(left + width), clamp(top + height)};
}

void DefaultFrame(ConstPixelView capture, PixelView frame, const MinimizePath& path, float t) {
  StretchInto(capture, frame, DefaultFrameRect(path, t));
}

void GenieFrame(ConstPixelView capture, PixelView frame, const MinimizePath& path, float t) {
  if (capture.Width <= 0 || capture.Height <= 0)
    return;
  // Each phase gets its own progress from 0 to 1: t = 0.15 becomes u = 0.5, and t = 0.65 becomes v
  // = 0.5.
  if (t < kPhaseOneEnd)
    GeniePhaseOne(capture, frame, path, static_cast<float>(t / kPhaseOneEnd));
  else
    GeniePhaseTwo(capture, frame, path,
                  static_cast<float>((t - kPhaseOneEnd) / (1.0 - kPhaseOneEnd)));
}

float StepProgress(int32_t step, int32_t stepCount) {
  if (stepCount <= 0)
    return 1.0f;
  return static_cast<float>(static_cast<double>(step) / stepCount);
}

void DrawMinimizeFrame(ConstPixelView capture, PixelView frame, const MinimizePath& path,
                       uint8_t effect, int32_t step, int32_t stepCount) {
  Clear(frame);
  // Tested before StepProgress, which reports 1 for a step count of 0 and would put the picture at
  // the slot.
  if (step == 0) {
    StretchInto(capture, frame, path.Window);
    return;
  }
  const float t = StepProgress(step, stepCount);
  if (effect == static_cast<uint8_t>(MinimizeEffect::Default))
    DefaultFrame(capture, frame, path, t);
  else if (effect == static_cast<uint8_t>(MinimizeEffect::Genie))
    GenieFrame(capture, frame, path, t);
}

}  // namespace qv
