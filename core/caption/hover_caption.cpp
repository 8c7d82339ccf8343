/*
 * Works out the size, place and colours of a stack cell's caption label and steps its fade. The
 * computed size goes into the placement, and the fade's level selects the colours. The fade owns
 * no timer or window: its ticks return what the caller must draw, hide or stop.
 */
#include "core/caption/hover_caption.h"

#include <algorithm>

#include "core/stacks/stack_window_round.h"
#include "core/util/rounding.h"

namespace qv {
namespace {

constexpr int32_t kRoomAcross = 12;
constexpr int32_t kRoomDown = 6;
constexpr int32_t kLiftAboveCellBottom = 2;
constexpr int32_t kFullFill = 200;
constexpr int32_t kFullOutline = 180;
constexpr int32_t kFullText = 255;
constexpr uint8_t kOutlineGrey = 192;
constexpr uint8_t kTextGrey = 224;

// Level 3 of 5 gives 120 for the fill, 108 for the outline and 153 for the text.
uint8_t AlphaAt(int32_t level, int32_t full) {
  return static_cast<uint8_t>(RoundHalfEven(int64_t{level} * full, kHoverCaptionFullLevel));
}

}  // namespace

Size HoverCaptionSize(double measuredWidth, double measuredHeight) {
  return {RoundEven(measuredWidth + kRoomAcross), RoundEven(measuredHeight + kRoomDown)};
}

Rect PlaceHoverCaption(const Rect& stackWindow, const Rect& cell, Size label) {
  // A label wider than its cell gets a negative offset and overhangs on both sides.
  const int32_t left = stackWindow.Left + cell.Left + Div(cell.Width() - label.Width, 2);
  const int32_t top = stackWindow.Top + cell.Bottom - label.Height - kLiftAboveCellBottom;
  return {left, top, left + label.Width, top + label.Height};
}

HoverCaptionColours HoverCaptionColoursAt(int32_t level) {
  // Without the clamp a level outside 0 to 5 could wrap in the byte cast.
  const int32_t l = std::clamp(level, 0, kHoverCaptionFullLevel);
  return {ComposeArgb(AlphaAt(l, kFullFill), 0, 0, 0),
          ComposeArgb(AlphaAt(l, kFullOutline), kOutlineGrey, kOutlineGrey, kOutlineGrey),
          ComposeArgb(AlphaAt(l, kFullText), kTextGrey, kTextGrey, kTextGrey)};
}

bool HoverCaptionFade::Hide() {
  if (!showing_)
    return false;
  showing_ = false;
  level_ = kHoverCaptionFullLevel;
  return true;
}

HoverCaptionTick HoverCaptionFade::Tick() {
  HoverCaptionTick tick;
  if (showing_) {
    // After Show the levels run 1, 2, 3, 4, 5, and the fifth tick stops the timer.
    if (level_ + 1 < kHoverCaptionFullLevel) {
      ++level_;
    } else {
      level_ = kHoverCaptionFullLevel;
      tick.StopTimer = true;
    }
    tick.Draw = true;
  } else if (level_ > 1) {
    --level_;
    tick.Draw = true;
  } else {
    level_ = 0;
    tick.HideWindow = tick.StopTimer = true;
  }
  return tick;
}

}  // namespace qv
