#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace qv {

// One 32-bit ARGB picture held in memory, row by row from the top. This is
// the portable stand-in for the platform bitmap, enough for the model and
// its tests.
class TGdipBitmap {
 public:
  TGdipBitmap(int width, int height)
      : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height) {}

  int Width() const { return width_; }
  int Height() const { return height_; }
  std::vector<uint32_t>& Pixels() { return pixels_; }
  const std::vector<uint32_t>& Pixels() const { return pixels_; }

 private:
  int width_;
  int height_;
  std::vector<uint32_t> pixels_;
};

}  // namespace qv
