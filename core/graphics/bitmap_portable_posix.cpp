/*
 * Creates and destroys the in-memory bitmap behind BitmapPtr; the deleter is defined here because
 * delete needs the complete type.
 */
#include "core/graphics/bitmap_portable.h"

#include "core/graphics/bitmap_handle.h"

namespace qv {

void BitmapDeleter::operator()(TGdipBitmap* bitmap) const noexcept {
  delete bitmap;
}

BitmapPtr NewBlankBitmap(int width, int height) {
  if (width <= 0 || height <= 0)
    return nullptr;
  return BitmapPtr(new TGdipBitmap(width, height));
}

}  // namespace qv
