#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "win/graphics/gdip_dib.h"

namespace qv::win {

// The hover caption's bubble: a translucent black rounded box with the text
// in light grey and a tip pointing down at the icon. Measuring and drawing
// text is the costly part of a pointer move, so the picture is kept and
// drawn again only when the caption changes.
class TCaptionBubble {
 public:
  // The picture for `caption`, measured on `measure` (whose font this sets
  // to the caption font). The picture is (text width + 20) x (text height
  // + 12); a caption too long for `measure`'s width is cut with "...".
  const TGdipDIB& For(std::string_view caption, TGdipDIB& measure);

 private:
  void Draw(SIZE text);

  std::string caption_;  // as much of it as can ever be shown
  std::string shown_;
  bool drawn_ = false;
  TGdipDIB picture_;
};

}  // namespace qv::win
