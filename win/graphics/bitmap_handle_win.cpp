// The item model's picture handle, backed by GDI+ on Windows.
#include "core/graphics/bitmap_handle.h"

#include "win/graphics/gdip_bitmap.h"

namespace qv {

void BitmapDeleter::operator()(TGdipBitmap* bitmap) const noexcept {
  delete bitmap;
}

BitmapPtr NewBlankBitmap(int width, int height) {
  if (width <= 0 || height <= 0)
    return nullptr;
  BitmapPtr bitmap(new TGdipBitmap());
  bitmap->Create(width, height);
  return bitmap;
}

}  // namespace qv
