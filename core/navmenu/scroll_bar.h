#pragma once

namespace qv::navmenu {

// The scroll bar's thumb, from the heights of the arrow elements (up, down),
// the control's height and the content's. Only meaningful while the content
// is taller than the control.
struct TScrollGeometry {
  int UpHeight = 0;
  int DownHeight = 0;
  int ControlHeight = 0;
  int ContentHeight = 0;

  double Scale() const;
  int ThumbLength() const;
  int ThumbPosition(int scrollOffset) const;
  // The offset a thumb dragged to `thumbPosition` stands for, clamped to the
  // scrollable range.
  int OffsetForThumb(int thumbPosition) const;
};

}  // namespace qv::navmenu
