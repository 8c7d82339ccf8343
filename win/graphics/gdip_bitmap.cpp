#include "win/graphics/gdip_bitmap.h"

#include <utility>

#include "win/graphics/bitmap_factory.h"

namespace qv {

using namespace Gdiplus;
using namespace Gdiplus::DllExports;

TGdipBitmap& TGdipBitmap::operator=(TGdipBitmap&& other) noexcept {
  if (this != &other) {
    Adopt(nullptr);
    TakeFrom(other);
  }
  return *this;
}

void TGdipBitmap::TakeFrom(TGdipBitmap& other) noexcept {
  Width = std::exchange(other.Width, 0);
  Height = std::exchange(other.Height, 0);
  Handle = std::exchange(other.Handle, nullptr);
  LockData = std::exchange(other.LockData, BitmapData{});
  Bits = std::exchange(other.Bits, nullptr);
  Locked = std::exchange(other.Locked, false);
}

void TGdipBitmap::Adopt(GpBitmap* image) noexcept {
  Unlock();
  if (Handle != nullptr)
    GdipDisposeImage(Handle);
  Handle = image;
  UINT width = 0;
  UINT height = 0;
  if (image != nullptr) {
    GdipGetImageWidth(image, &width);
    GdipGetImageHeight(image, &height);
  }
  Width = static_cast<int>(width);
  Height = static_cast<int>(height);
}

void TGdipBitmap::Create(int width, int height) {
  Adopt(win::NewArgbBitmap(width, height).release());
}

void TGdipBitmap::CreateFromFile(std::string_view utf8Path) {
  Adopt(win::LoadArgbBitmap(utf8Path).release());
}

void TGdipBitmap::CreateFromArgb(const uint32_t* argb, int width, int height) {
  Adopt(win::ArgbBitmapFromPixels(argb, width, height).release());
}

void TGdipBitmap::CreateFromImage(GpImage* image) {
  // Cloned before the old image goes, so that assigning an object its own
  // Handle keeps the picture. A clone has the kind of its source; handed a
  // metafile, the bitmap calls on it fail with a status, which is all the
  // program asks of them.
  GpImage* clone = nullptr;
  if (image == nullptr || GdipCloneImage(image, &clone) != Ok)
    clone = nullptr;
  Adopt(static_cast<GpBitmap*>(clone));
}

void TGdipBitmap::Lock() {
  if (Locked || Handle == nullptr)
    return;
  const GpRect whole(0, 0, Width, Height);
  if (GdipBitmapLockBits(Handle, &whole, ImageLockModeRead | ImageLockModeWrite,
                         PixelFormat32bppARGB, &LockData) != Ok)
    return;
  Bits = static_cast<uint32_t*>(LockData.Scan0);
  Locked = true;
}

void TGdipBitmap::Unlock() {
  if (!Locked)
    return;
  GdipBitmapUnlockBits(Handle, &LockData);
  Bits = nullptr;
  Locked = false;
}

}  // namespace qv
