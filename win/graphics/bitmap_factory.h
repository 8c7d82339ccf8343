#pragma once

#include <string_view>

#include "win/graphics/gdip_owners.h"

// Where TGdipBitmap's images come from. Every image made here is 32-bit
// ARGB held in memory, so any of them can take a drawing context.
namespace qv::win {

// A fully transparent image; empty when a side is not positive, the pixels
// would not fit in 2 GiB, or GDI+ refuses.
GdipBitmapOwner NewArgbBitmap(int width, int height);

// The first frame of a picture file (PNG, BMP, JPEG, GIF, TIFF, ICO ...),
// copied out of the decoder: the file is released at once, so a skin folder
// can be replaced while its pictures are shown, and an indexed or 24-bit
// picture becomes ARGB. Empty when the file cannot be read or decoded.
GdipBitmapOwner LoadArgbBitmap(std::string_view utf8Path);

}  // namespace qv::win
