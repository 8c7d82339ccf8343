#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "win/dock/pixel_scaler.h"
#include "win/graphics/gdip_dib.h"

namespace qv::win {

// The hover caption's bubble: a translucent black rounded box with the text
// in light grey and a tip pointing down at the icon. Measuring and drawing
// text costs more than the rest of a pointer move together, so each
// caption's picture is drawn once, best when its item is composed, and
// kept.
class TCaptionBubble {
 public:
  // The picture for `caption`, premultiplied, (text width + 20) x (text
  // height + 12); drawn now unless kept. Text is measured on `measure`,
  // whose font this sets to the caption font; a caption too long for
  // `measure`'s width is cut with "...". Valid until the next call.
  PixelView For(std::string_view caption, TGdipDIB& measure);
  // Keeps only the pictures of these captions.
  void KeepOnly(const std::unordered_set<std::string>& captions);

 private:
  struct Picture {
    int Width = 0;
    int Height = 0;
    std::vector<uint32_t> Pixels;  // top row first
  };

  Picture Draw(std::string_view caption, SIZE text);

  // By as much of each caption as can ever be shown.
  std::unordered_map<std::string, Picture> pictures_;
  TGdipDIB canvas_;
};

}  // namespace qv::win
