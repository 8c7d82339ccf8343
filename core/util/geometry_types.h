#pragma once

#include <cstdint>

namespace qv {

// Whole-pixel width and height.
struct Size {
  int32_t Width = 0;
  int32_t Height = 0;

  bool operator==(const Size&) const = default;
};

// A rectangle whose left and top edges belong to it and whose right and
// bottom edges do not, so rectangles laid side by side never share a pixel.
struct Rect {
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Right = 0;
  int32_t Bottom = 0;

  int32_t Width() const { return Right - Left; }
  int32_t Height() const { return Bottom - Top; }
  bool Contains(int32_t x, int32_t y) const {
    return Left <= x && x < Right && Top <= y && y < Bottom;
  }

  bool operator==(const Rect&) const = default;
};

}  // namespace qv
