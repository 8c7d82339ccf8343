#pragma once

#include <cstdint>

#include "core/graphics/argb.h"
#include "core/graphics/bitmap_handle.h"
#include "win/graphics/gdip_bitmap.h"
#include "win/graphics/gdip_dib.h"

// Pictures to draw and ways to read back what was drawn, for the drawing
// tests.
namespace qv::win::test {

// Channel c of a pixel: 0 blue, 1 green, 2 red, 3 alpha.
inline int Channel(uint32_t pixel, int c) {
  return static_cast<int>((pixel >> (8 * c)) & 0xFF);
}

inline BitmapPtr SolidPicture(int width, int height, Argb color) {
  BitmapPtr picture = NewBlankBitmap(width, height);
  {
    const TGdipBitmap::TPixels pixels(*picture);
    for (int y = 0; pixels.Locked() && y < height; ++y)
      for (int x = 0; x < width; ++x)
        pixels.Row(y)[x] = color;
  }
  return picture;
}

// One column colour per column, repeated down every row.
template <size_t N>
TGdipBitmap StripedPicture(const Argb (&columns)[N], int height) {
  TGdipBitmap picture;
  picture.Create(static_cast<int>(N), height);
  {
    const TGdipBitmap::TPixels pixels(picture);
    for (int y = 0; pixels.Locked() && y < height; ++y)
      for (size_t x = 0; x < N; ++x)
        pixels.Row(y)[x] = columns[x];
  }
  return picture;
}

// A pixel of a picture as ARGB.
inline uint32_t PixelOf(TGdipBitmap& picture, int x, int y) {
  const TGdipBitmap::TPixels pixels(picture);
  return pixels.Row(y)[x];
}

inline uint32_t PixelOf(const TGdipDIB& surface, int x, int y) {
  return *surface.PixelPtr(x, y);
}

// Which of red (2), green (1) and blue (0) is strongest; -1 for a
// transparent pixel.
inline int DominantChannel(uint32_t pixel) {
  if (Channel(pixel, 3) == 0)
    return -1;
  int best = 2;
  for (int c : {1, 0})
    if (Channel(pixel, c) > Channel(pixel, best))
      best = c;
  return best;
}

}  // namespace qv::win::test
