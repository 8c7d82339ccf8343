#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qv {
class TGdipBitmap;
}

namespace qv::win {

// A table of theme pictures for the custom controls. The program ships no
// themes, so every element stays empty: the menu's scroll bar is then zero
// pixels wide and draws nothing, and its selection keeps its own colours.
struct TXSkinElement {
  std::vector<uint8_t> Data;
  std::shared_ptr<TGdipBitmap> Image;
  int Width = 0;
  int Height = 0;
};

struct TXSkiner {
  static constexpr int kSelectionColors = 11;
  static constexpr int kScrollTrack = 13;
  static constexpr int kScrollUp = 14;
  static constexpr int kScrollDown = 15;
  static constexpr int kScrollThumb = 16;

  std::array<TXSkinElement, 21> Elements;
  std::vector<std::string> Names;
  int Current = -1;
  std::array<std::string, 3> Texts;
};

// The one table, shared by every control that reads it.
TXSkiner& Skiner();

}  // namespace qv::win
