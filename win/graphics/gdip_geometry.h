#pragma once

#include <cmath>

#include "win/graphics/gdiplus_api.h"

namespace qv {

// An integer rectangle as GDI+ wants it: origin and extent in floats.
inline Gdiplus::RectF RectToRectF(const RECT& r) {
  return Gdiplus::RectF(static_cast<Gdiplus::REAL>(r.left), static_cast<Gdiplus::REAL>(r.top),
                        static_cast<Gdiplus::REAL>(r.right - r.left),
                        static_cast<Gdiplus::REAL>(r.bottom - r.top));
}

// The size of an image, 0 x 0 without one.
inline SIZE ImageSize(Gdiplus::GpImage* image) {
  UINT width = 0;
  UINT height = 0;
  if (image != nullptr) {
    Gdiplus::DllExports::GdipGetImageWidth(image, &width);
    Gdiplus::DllExports::GdipGetImageHeight(image, &height);
  }
  return SIZE{static_cast<LONG>(width), static_cast<LONG>(height)};
}

// Nearest integer, halves to the even neighbour (10.5 -> 10, 11.5 -> 12).
// Written out rather than left to the FPU's rounding mode, which a loaded
// library may have changed.
inline int RoundHalfEven(double value) {
  const double floor = std::floor(value);
  const double rest = value - floor;
  const bool odd = std::fmod(floor, 2.0) != 0.0;
  const double rounded = (rest > 0.5 || (rest == 0.5 && odd)) ? floor + 1.0 : floor;
  return static_cast<int>(rounded);
}

}  // namespace qv
