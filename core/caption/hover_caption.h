#pragma once

#include <cstdint>

#include "core/graphics/argb.h"
#include "core/util/geometry_types.h"

namespace qv {

inline constexpr int32_t kHoverCaptionIntervalMs = 40;
// Fade levels: 0 invisible to 5 fully shown.
inline constexpr int32_t kHoverCaptionFullLevel = 5;

// The label's size around a caption measured at `width` x `height`: 6
// pixels of room left and right, 3 above and below, each side rounded.
Size HoverCaptionSize(double measuredWidth, double measuredHeight);

// Where the label goes in screen coordinates: centred on the cell, its
// bottom 2 pixels above the cell's bottom. `cell` is in the coordinates of
// the stack window whose screen rectangle is `stackWindow`.
Rect PlaceHoverCaption(const Rect& stackWindow, const Rect& cell, Size label);

// The label's colours at a fade level: a dark fill, a light grey outline and
// the text, each growing evenly to its full opacity at the full level.
struct HoverCaptionColours {
  Argb Fill = 0;
  Argb Outline = 0;
  Argb Text = 0;

  bool operator==(const HoverCaptionColours&) const = default;
};
HoverCaptionColours HoverCaptionColoursAt(int32_t level);

// What one tick of the label's timer asks.
struct HoverCaptionTick {
  bool Draw = false;  // draw at the new level and push it to the window
  bool HideWindow = false;
  bool StopTimer = false;

  bool operator==(const HoverCaptionTick&) const = default;
};

// The label fading in when shown and out when hidden, on one timer.
// Showing restarts from invisible even while fading out; hiding while
// fading in fades out from fully shown.
class HoverCaptionFade {
 public:
  // Level 0; the caller starts the timer, draws and shows the window
  // without activating it.
  void Show() {
    showing_ = true;
    level_ = 0;
  }
  // False, changing nothing, unless shown or fading in; else the caller
  // starts the timer.
  bool Hide();
  HoverCaptionTick Tick();

  int32_t Level() const { return level_; }
  bool Showing() const { return showing_; }

 private:
  int32_t level_ = 0;
  bool showing_ = false;
};

}  // namespace qv
