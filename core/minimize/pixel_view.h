#pragma once

#include <cstddef>
#include <cstdint>

namespace qv {

// Rows of 32-bit pixels, the top row first. `Stride` counts pixels from the
// start of one row to the start of the next, so a DIB's bits and a plain
// vector both fit.
template <typename Pixel>
struct BasicPixelView {
  Pixel* Pixels = nullptr;
  int32_t Width = 0;
  int32_t Height = 0;
  int32_t Stride = 0;

  Pixel* Row(int32_t y) const { return Pixels + static_cast<ptrdiff_t>(y) * Stride; }
};

using PixelView = BasicPixelView<uint32_t>;
using ConstPixelView = BasicPixelView<const uint32_t>;

inline ConstPixelView AsConst(const PixelView& view) {
  return {view.Pixels, view.Width, view.Height, view.Stride};
}

}  // namespace qv
