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
  width_ = std::exchange(other.width_, 0);
  height_ = std::exchange(other.height_, 0);
  handle_ = std::exchange(other.handle_, nullptr);
}

void TGdipBitmap::Adopt(GpBitmap* image) noexcept {
  if (handle_ != nullptr)
    GdipDisposeImage(handle_);
  handle_ = image;
  UINT width = 0;
  UINT height = 0;
  if (image != nullptr) {
    GdipGetImageWidth(image, &width);
    GdipGetImageHeight(image, &height);
  }
  width_ = static_cast<int>(width);
  height_ = static_cast<int>(height);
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
  // image keeps the picture. A clone has the kind of its source; handed a
  // metafile, the bitmap calls on it fail with a status, which is all the
  // program asks of them.
  GpImage* clone = nullptr;
  if (image == nullptr || GdipCloneImage(image, &clone) != Ok)
    clone = nullptr;
  Adopt(static_cast<GpBitmap*>(clone));
}

}  // namespace qv
