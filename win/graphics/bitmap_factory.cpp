/*
 * Makes GDI+ bitmaps in one pixel format and moves pixels between them and plain arrays. New
 * bitmaps come from NewArgbBitmap, and pixels are copied row by row under a TBitsLock that ends
 * with the function, so the caller gets an unlocked image. When a step fails, the result is empty
 * and whatever was made so far is freed.
 */
#include "win/graphics/bitmap_factory.h"

#include <climits>
#include <cstdint>
#include <cstring>
#include <string>

#include "win/common/utf.h"
#include "win/graphics/bits_lock.h"

namespace qv::win {

using namespace Gdiplus;
using namespace Gdiplus::DllExports;

bool FitsInMemory(int64_t width, int64_t height) {
  // The product is taken in 64 bits, as in int it could overflow before the comparison. 23170 x
  // 23170 passes with 2,147,395,600 bytes; 23171 x 23171 does not.
  return width > 0 && height > 0 && width * height * 4 <= INT_MAX;
}

bool CopyArgbPixels(GpBitmap* from, GpBitmap* to, int width, int height) {
  // Both locks ask for ARGB, so GDI+ converts a source of another format while locking it.
  const TBitsLock source(from, width, height, ImageLockModeRead);
  const TBitsLock target(to, width, height, ImageLockModeWrite);
  if (!source.Locked() || !target.Locked())
    return false;
  const auto rowBytes = static_cast<size_t>(width) * 4;
  // Each lock has its own stride, so the rows are copied singly instead of as one block.
  for (int y = 0; y < height; ++y)
    std::memcpy(target.Row(y), source.Row(y), rowBytes);
  return true;
}

GdipBitmapOwner NewArgbBitmap(int width, int height) {
  if (!FitsInMemory(width, height))
    return {};
  GpStatus status = Ok;
  // Given no pixel memory, GDI+ allocates its own and frees it with the bitmap.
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
  if (!copy || !CopyArgbPixels(decoded.get(), copy.get(), w, h))
    return {};
  return copy;
}

GdipBitmapOwner ArgbBitmapFromPixels(const uint32_t* argb, int width, int height) {
  GdipBitmapOwner bitmap = NewArgbBitmap(width, height);
  if (!bitmap)
    return {};
  // Declared after `bitmap`, so on a failed return the lock goes first, while the image still
  // exists.
  const TBitsLock target(bitmap.get(), width, height, ImageLockModeWrite);
  if (!target.Locked())
    return {};
  const auto rowPixels = static_cast<size_t>(width);
  for (int y = 0; y < height; ++y)
    std::memcpy(target.Row(y), argb + rowPixels * y, rowPixels * 4);
  return bitmap;
}

std::vector<uint32_t> ArgbPixelsOf(GpBitmap* bitmap, int width, int height) {
  if (!FitsInMemory(width, height))
    return {};
  const TBitsLock source(bitmap, width, height, ImageLockModeRead);
  if (!source.Locked())
    return {};
  const auto rowPixels = static_cast<size_t>(width);
  std::vector<uint32_t> argb(rowPixels * height);
  for (int y = 0; y < height; ++y)
    std::memcpy(argb.data() + rowPixels * y, source.Row(y), rowPixels * 4);
  return argb;
}

}  // namespace qv::win
