// The raw writes: straight into the DIB section's memory, no GDI+.
#include <algorithm>
#include <cstring>

#include "win/graphics/gdip_dib.h"

namespace qv {

uint32_t* TGdipDIB::PixelPtr(int x, int y) const {
  if (Bits() == nullptr)
    return nullptr;
  return Bits() + (int64_t{Height()} - y - 1) * Width() + x;
}

void TGdipDIB::Clear() {
  if (Bits() == nullptr)
    return;
  ::GdiFlush();
  std::memset(Bits(), 0, static_cast<size_t>(DataSize()));
}

void TGdipDIB::FillPixels(const RECT& rect, Argb color) {
  // Rows and columns are walked from the rectangle's start, so one that
  // begins outside the surface ends at once: nothing is written for it.
  if (Bits() == nullptr)
    return;
  if (rect.top < 0 || rect.top >= Height())
    return;
  if (rect.left < 0 || rect.left >= Width())
    return;
  const int bottom = std::min<int>(rect.bottom, Height());
  const int right = std::min<int>(rect.right, Width());
  if (bottom <= rect.top || right <= rect.left)
    return;
  ::GdiFlush();
  const uint32_t pixel = PremultiplyArgb(color);
  for (int y = rect.top; y < bottom; ++y) {
    std::fill(PixelPtr(rect.left, y), PixelPtr(right, y), pixel);
  }
}

void TGdipDIB::MakeOpaque() {
  if (Bits() == nullptr)
    return;
  ::GdiFlush();
  uint32_t* const end = Bits() + DataSize() / 4;
  for (uint32_t* p = Bits(); p != end; ++p)
    *p |= 0xFF000000u;
}

}  // namespace qv
