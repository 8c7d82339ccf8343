#pragma once

#include <cstdint>

#include "win/graphics/gdip_owners.h"

namespace qv::win {

// The memory behind a drawing surface: a 32-bit bottom-up DIB section
// selected into a memory DC, a GDI+ bitmap over the same memory and a GDI+
// drawing context on that bitmap. It exists whole or not at all: when any
// part cannot be made, the surface is empty (0 x 0, no memory).
//
// The GDI+ bitmap is PARGB and upright: its first scan line is the top row
// of the picture, which is the last row in memory, and its stride is
// -4 * width. GDI+ therefore keeps alpha and premultiplies what it draws.
class DibSurface {
 public:
  DibSurface() = default;
  // An empty surface when a side is not positive, the pixels would not fit
  // in 2 GiB, or Windows or GDI+ refuses. status is the last GDI+ result.
  static DibSurface Create(int width, int height, Gdiplus::GpStatus& status);

  DibSurface(DibSurface&& other) noexcept;
  DibSurface& operator=(DibSurface&& other) noexcept;
  DibSurface(const DibSurface&) = delete;
  DibSurface& operator=(const DibSurface&) = delete;
  ~DibSurface() { Release(); }

  int Width() const { return width_; }
  int Height() const { return height_; }
  uint32_t* Bits() const { return bits_; }
  HDC DC() const { return dc_.get(); }
  Gdiplus::GpBitmap* View() const { return view_.get(); }
  Gdiplus::GpGraphics* Graphics() const { return graphics_.get(); }

 private:
  // GDI+ first (it refers to the memory), then the DC gets its own bitmap
  // back so that the DIB section can be deleted, then the DC and the DIB.
  void Release() noexcept;
  bool MakeSection(int width, int height);
  bool MakeView(Gdiplus::GpStatus& status);

  UniqueBitmap dib_;
  UniqueMemoryDC dc_;
  HGDIOBJ oldBitmap_ = nullptr;
  GdipBitmapOwner view_;
  GdipGraphicsOwner graphics_;
  uint32_t* bits_ = nullptr;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace qv::win
