#pragma once

#include <cstdint>

#include "core/util/geometry_types.h"

namespace qv {

// The fan: entries rise from the dock item in a column that curves and
// leans to the right, each with its caption on a label to its left. All of
// it is a function of the animation step; `steps` is the fan's T.
struct FanShape {
  int32_t Entries = 0;  // n
  bool Folder = false;  // a folder stack: its open-folder entry is first and on top
  int32_t MaxFanItems = 10;
  int32_t ItemSize = 70;  // "fanitemsize"
  int32_t DockGap = 0;    // the dock item's height + 6, kept free at the bottom
  int32_t IconSize = 48;  // the dock's S, the size the pictures rise from
};

// Entries the fan shows: MaxFanItems, one more for a folder stack.
int32_t FanShownCount(const FanShape& shape);
bool FanEntryVisible(const FanShape& shape, int32_t index);
Size FanWindowSize(const FanShape& shape);

// The entry's box at `step` (index in list order, 0 first).
Rect FanEntryRect(const FanShape& shape, Size window, int32_t index, int32_t step, int32_t steps);
// Its lean in degrees: the lowest entry stands upright.
float FanAngle(const FanShape& shape, int32_t index, bool openFolder, int32_t step, int32_t steps);
// Where its picture goes inside `entry`: it grows from the dock's icon
// size, and shrinks towards the dock while the fan is still rising.
Rect FanPictureRect(const FanShape& shape, const Rect& entry, int32_t index, bool openFolder,
                    int32_t step, int32_t steps);

// The caption label left of a picture, sliding out of it in the second
// half of the animation; nothing before.
struct FanLabel {
  bool Shown = false;
  Rect Box;  // (text width + 16) x (text height + 6)
  uint8_t BackAlpha = 0;
  uint8_t TextAlpha = 0;
};
FanLabel FanLabelAt(const FanShape& shape, const Rect& picture, Size text, int32_t step,
                    int32_t steps);

// The widest caption a label holds: the entry's width less the picture.
constexpr int32_t kFanCaptionWidth = 140;

}  // namespace qv
