/*
 * Clones a lent picture into a new object that the caller owns.
 */
#include "win/graphics/bitmap_copy.h"

#include "win/graphics/gdip_bitmap.h"

namespace qv::win {

BitmapPtr CopyOfBitmap(const TGdipBitmap& source) {
  BitmapPtr copy(new TGdipBitmap());
  copy->CreateFromBitmap(source);
  return copy;
}

}  // namespace qv::win
