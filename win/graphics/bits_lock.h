#pragma once

#include <cstdint>

#include "win/graphics/gdiplus_api.h"

namespace qv::win {

// A bitmap's pixels held locked in one pixel format for as long as this
// object lives. GDI+ refuses to draw a locked bitmap, so the lock never
// outlives the scope that reads or writes through it.
class TBitsLock {
 public:
  TBitsLock(Gdiplus::GpBitmap* bitmap, int width, int height, UINT mode,
            Gdiplus::PixelFormat format = PixelFormat32bppARGB)
      : bitmap_(bitmap) {
    const Gdiplus::GpRect whole(0, 0, width, height);
    locked_ = bitmap != nullptr && Gdiplus::DllExports::GdipBitmapLockBits(
                                       bitmap, &whole, mode, format, &data_) == Gdiplus::Ok;
  }
  ~TBitsLock() {
    if (locked_)
      Gdiplus::DllExports::GdipBitmapUnlockBits(bitmap_, &data_);
  }
  TBitsLock(const TBitsLock&) = delete;
  TBitsLock& operator=(const TBitsLock&) = delete;

  bool Locked() const { return locked_; }
  const Gdiplus::BitmapData& Data() const { return data_; }
  BYTE* Row(int y) const { return static_cast<BYTE*>(data_.Scan0) + int64_t{data_.Stride} * y; }

 private:
  Gdiplus::GpBitmap* bitmap_;
  Gdiplus::BitmapData data_{};
  bool locked_ = false;
};

}  // namespace qv::win
