#include "win/graphics/bitmap_factory.h"

#include <climits>
#include <cstdint>
#include <cstring>
#include <string>

#include "win/common/utf.h"

namespace qv::win {

namespace {

using namespace Gdiplus;
using namespace Gdiplus::DllExports;

bool FitsInMemory(int64_t width, int64_t height) {
  return width > 0 && height > 0 && width * height * 4 <= INT_MAX;
}

// The whole of a bitmap's pixels as ARGB for as long as this object lives.
class ArgbBitsLock {
 public:
  ArgbBitsLock(GpBitmap* bitmap, int width, int height, UINT mode) : bitmap_(bitmap) {
    const GpRect whole(0, 0, width, height);
    locked_ = GdipBitmapLockBits(bitmap, &whole, mode, PixelFormat32bppARGB, &data_) == Ok;
  }
  ~ArgbBitsLock() {
    if (locked_)
      GdipBitmapUnlockBits(bitmap_, &data_);
  }
  ArgbBitsLock(const ArgbBitsLock&) = delete;
  ArgbBitsLock& operator=(const ArgbBitsLock&) = delete;

  bool Locked() const { return locked_; }
  BYTE* Row(int y) const { return static_cast<BYTE*>(data_.Scan0) + int64_t{data_.Stride} * y; }

 private:
  GpBitmap* bitmap_;
  BitmapData data_{};
  bool locked_ = false;
};

bool CopyPixels(GpBitmap* from, GpBitmap* to, int width, int height) {
  const ArgbBitsLock source(from, width, height, ImageLockModeRead);
  const ArgbBitsLock target(to, width, height, ImageLockModeWrite);
  if (!source.Locked() || !target.Locked())
    return false;
  const auto rowBytes = static_cast<size_t>(width) * 4;
  for (int y = 0; y < height; ++y)
    std::memcpy(target.Row(y), source.Row(y), rowBytes);
  return true;
}

}  // namespace

GdipBitmapOwner NewArgbBitmap(int width, int height) {
  if (!FitsInMemory(width, height))
    return {};
  GpStatus status = Ok;
  return MakeGdip<GdipBitmapOwner>(status, GdipCreateBitmapFromScan0, width, height, 4 * width,
                                   PixelFormat32bppARGB, static_cast<BYTE*>(nullptr));
}

GdipBitmapOwner LoadArgbBitmap(std::string_view utf8Path) {
  GpStatus status = Ok;
  const std::wstring path = Widen(utf8Path);
  const auto decoded = MakeGdip<GdipBitmapOwner>(status, GdipCreateBitmapFromFile, path.c_str());
  if (!decoded)
    return {};
  UINT width = 0;
  UINT height = 0;
  GdipGetImageWidth(decoded.get(), &width);
  GdipGetImageHeight(decoded.get(), &height);
  if (!FitsInMemory(width, height))
    return {};
  const int w = static_cast<int>(width);
  const int h = static_cast<int>(height);
  GdipBitmapOwner copy = NewArgbBitmap(w, h);
  if (!copy || !CopyPixels(decoded.get(), copy.get(), w, h))
    return {};
  return copy;
}

}  // namespace qv::win
