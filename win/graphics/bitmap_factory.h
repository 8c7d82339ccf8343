#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "win/graphics/gdip_owners.h"

// Where TGdipBitmap's images come from. Every image made here is 32-bit
// ARGB held in memory, so any of them can take a drawing context.
namespace qv::win {

// Whether a 32-bit picture of this size can be made: both sides positive
// and its pixels within 2 GiB, the most GDI and GDI+ will address.
bool FitsInMemory(int64_t width, int64_t height);

// A fully transparent image; empty when a side is not positive, the pixels
// would not fit in 2 GiB, or GDI+ refuses.
GdipBitmapOwner NewArgbBitmap(int width, int height);

// The first frame of a picture file (PNG, BMP, JPEG, GIF, TIFF, ICO ...),
// copied out of the decoder: the file is released at once, so a skin folder
// can be replaced while its pictures are shown, and an indexed or 24-bit
// picture becomes ARGB. Empty when the file cannot be read or decoded.
GdipBitmapOwner LoadArgbBitmap(std::string_view utf8Path);

// An image holding a copy of `argb`: `width` values per row, rows top down.
// Empty when NewArgbBitmap would be.
GdipBitmapOwner ArgbBitmapFromPixels(const uint32_t* argb, int width, int height);
// The image's pixels as ARGB in that same layout; empty when it can't be read.
std::vector<uint32_t> ArgbPixelsOf(Gdiplus::GpBitmap* bitmap, int width, int height);
// Copies the top-left width x height pixels of one image into another, as
// ARGB, keeping the target's image: whoever draws it sees the new pixels.
// False when either can't be locked (no image, too small, locked already).
bool CopyArgbPixels(Gdiplus::GpBitmap* from, Gdiplus::GpBitmap* to, int width, int height);

}  // namespace qv::win
