#pragma once

#include "core/graphics/bitmap_handle.h"

namespace qv::win {

// A picture of the caller's own holding a copy of `source`, for a record to
// keep when the source is only lent (the skin's pictures, a shared
// placeholder). Its image is empty when `source` has none or GDI+ refuses.
BitmapPtr CopyOfBitmap(const TGdipBitmap& source);

}  // namespace qv::win
