#pragma once

#include "core/graphics/bitmap_handle.h"
#include "core/skins/skin_elements.h"

namespace qv {
class TSkinLoader;
}

namespace qv::win {

// A copy of one of the skin's pictures for an item to own: the skin's
// bitmaps are only lent.
BitmapPtr SkinPictureCopy(const TSkinLoader& skins, SkinElement element);

}  // namespace qv::win
