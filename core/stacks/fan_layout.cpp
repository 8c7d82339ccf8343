/*
 * Computes the fan's geometry as pure functions of the shape and the animation step, with no state
 * kept between frames. FanEntryRect turns a list index into a slot and gives the entry's box; that
 * box goes into FanPictureRect, and the resulting picture box into FanLabelAt, so the three build
 * on each other in this order. Shape, step and steps must be the same throughout one frame, or
 * picture and label drift away from their entry.
 */
#include "core/stacks/fan_layout.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/stacks/stack_window_round.h"

namespace qv {
namespace {

int32_t Extra(const FanShape& shape) {
  return shape.Folder ? 1 : 0;
}

// Progress 0..1; steps never below 1, a step never past the end.
double Progress(int32_t step, int32_t steps) {
  const int32_t t = std::max(steps, 1);
  return static_cast<double>(std::clamp(step, 0, t)) / t;
}

// Slot 0 is the top of the fan.
int32_t SlotOf(const FanShape& shape, int32_t index) {
  // In a folder stack index 0 takes the top slot and the others fill up from the bottom: with 4
  // shown, indexes 0, 1, 2, 3 get slots 0, 3, 2, 1. Otherwise index 0 is the lowest.
  const int32_t e = FanShownCount(shape);
  if (shape.Folder)
    return index == 0 ? 0 : e - index;
  return e - index - 1;
}

uint8_t Ramp(double from, double span, double scale) {
  return static_cast<uint8_t>(std::clamp(RoundEven(from * scale / span), 0, 255));
}

}  // namespace

int32_t FanShownCount(const FanShape& shape) {
  return std::min(shape.MaxFanItems + Extra(shape), shape.Entries);
}

bool FanEntryVisible(const FanShape& shape, int32_t index) {
  return index < shape.MaxFanItems + Extra(shape);
}

Size FanWindowSize(const FanShape& shape) {
  return {shape.ItemSize + 224,
          FanShownCount(shape) * (shape.ItemSize + 4) + shape.MaxFanItems * 2 + shape.DockGap};
}

Rect FanEntryRect(const FanShape& shape, Size window, int32_t index, int32_t step, int32_t steps) {
  const double w = Progress(step, steps);
  const int32_t m = shape.MaxFanItems + Extra(shape);
  const int32_t e = FanShownCount(shape);
  const int32_t a = SlotOf(shape, index);
  const int32_t below = e - a - 1;
  Rect r;
  // At progress 0 every entry starts at the dock gap's upper edge. Fully open, the lowest entry is
  // one pitch above it, 74 pixels for an ItemSize of 70.
  r.Top = RoundEven(window.Height - shape.DockGap -
                    w * (below * (shape.ItemSize + 4) + shape.ItemSize + 4));
  r.Bottom = r.Top + shape.ItemSize + 10;
  const double turn = e == 0 ? 0 : static_cast<double>(a) / e * w * std::numbers::pi / 2;
  // The lowest entry has nothing below it and stays at Left 4. With 5 shown and MaxFanItems 10,
  // the top one of a plain stack ends at 70 * 4 / 10 + 4 = 32.
  const double curve = m == 0 ? 0 : 70 * w * w * below / m * (1 - std::sin(turn));
  r.Left = RoundEven(curve + 4);
  r.Right = r.Left + window.Width - 70;
  return r;
}

float FanAngle(const FanShape& shape, int32_t index, bool openFolder, int32_t step, int32_t steps) {
  const int32_t m = shape.MaxFanItems + Extra(shape);
  int32_t k = index;
  if (shape.Folder)
    k = openFolder ? FanShownCount(shape) - 1 : index - 1;
  if (m == 0)
    return 0;
  return static_cast<float>(Progress(step, steps) * 15 * k / m);
}

Rect FanPictureRect(const FanShape& shape, const Rect& entry, int32_t index, bool openFolder,
                    int32_t step, int32_t steps) {
  const double w = Progress(step, steps);
  const int32_t full = shape.ItemSize + 10;
  const int32_t h = RoundEven((1 - w) * (shape.IconSize + 10) + w * full);
  Rect r;
  r.Left = entry.Right - full + Div(full - h, 2);
  r.Top = entry.Top;
  r.Right = r.Left + h;
  r.Bottom = r.Top + h;
  if (step >= steps)
    return r;
  const int32_t m = FanShownCount(shape);
  if (m <= 0)
    return r;
  // The higher an entry sits, the more its picture shrinks while rising. At step 5 of 10 with p =
  // 0.8, t is 0.2: a fifth of the width goes from the left and a quarter of that from the right.
  const double p =
      openFolder ? static_cast<double>(m - 1) / m : static_cast<double>(index - Extra(shape)) / m;
  const double t = p * 0.5 * (steps - step) / steps;
  const int32_t dx = RoundEven(r.Width() * t);
  const int32_t dy = RoundEven(r.Height() * t);
  r.Left += dx;
  r.Right -= Div(dx, 4);
  r.Top += dy;
  r.Bottom -= Div(dy, 4);
  return r;
}

FanLabel FanLabelAt(const FanShape& shape, const Rect& picture, Size text, int32_t step,
                    int32_t steps) {
  FanLabel label;
  if (step <= RoundEven(steps * 0.5))
    return label;
  const double half = 0.5 * steps;
  // Limiting step to steps stops the label at its resting place. At step 6 of 10, rise is 1 of 5:
  // the box is still 80 % of its width to the right, with BackAlpha 36 and TextAlpha 51.
  const double rise = std::min(step, steps) - half;
  const int32_t width = text.Width + 16;
  const int32_t right = picture.Left - 4;
  label.Shown = true;
  label.Box.Top = picture.Top + Div(shape.ItemSize - 6 - text.Height, 2);
  label.Box.Bottom = label.Box.Top + text.Height + 6;
  label.Box.Left = RoundEven((1 - rise / half) * width) + (right - width);
  label.Box.Right = label.Box.Left + width;
  label.BackAlpha = Ramp(rise, half, 180);
  label.TextAlpha = Ramp(rise, half, 255);
  return label;
}

}  // namespace qv
