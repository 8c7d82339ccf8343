#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>

// The scaling a pointer move is made of, done in memory: GDI+ needs about
// half a millisecond for one icon-sized stretch where this needs a few
// dozen microseconds, and a move redraws up to five slots of two pictures.
namespace qv::win {

// Premultiplied 32-bit pixels (0xAARRGGBB, colours already scaled by
// alpha) in rows `Stride` pixels apart; a bottom-up DIB has a negative
// stride from its top row.
struct PixelView {
  uint32_t* Top = nullptr;  // the first pixel of the top row
  int Width = 0;
  int Height = 0;
  std::ptrdiff_t Stride = 0;

  uint32_t* Row(int y) const { return Top + Stride * y; }
};

// Scales the whole of `source` into `box` of `target` and lays it over what
// is there (source over). Enlarging is bilinear; shrinking weighs every
// source pixel within one output pixel's reach on either side, nearer ones
// more (a tent filter), so shrunken icons do not shimmer. Colours are scaled by `brightness` (0..1)
// and everything by alpha / 255, as GDI+'s colour matrix would. Whatever lies outside the target is
// left out; an empty source or box draws nothing.
void ScaleOver(const PixelView& source, const PixelView& target, const RECT& box, uint8_t alpha,
               float brightness);

}  // namespace qv::win
