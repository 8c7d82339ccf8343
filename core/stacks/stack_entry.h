#pragma once

#include <string>

#include "core/graphics/bitmap_handle.h"

namespace qv {

// One entry of a stack, owned by its dock item. Texts are UTF-8.
struct TStack {
  std::string Caption;
  std::string Cmd;
  std::string Arguments;
  std::string WorkDir;
  std::string Icon;
  BitmapPtr Image;
  BitmapPtr DisplayImage;
  bool IsOpenFolder = false;
  // The caption was shortened to fit when the grid last drew it.
  bool CaptionCut = false;
};

}  // namespace qv
