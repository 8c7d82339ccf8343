#pragma once

#include <windows.h>

#include <cstddef>

namespace qv {
class TGdipBitmap;
}

namespace qv::win {

// Copies an uncompressed 24- or 32-bit frame (rows padded to 4 bytes,
// bottom-up for a positive height, top-down for a negative one) into
// `frame` as an upright, opaque ARGB picture. Decoders hand out what they
// like, so the header is checked against the buffer before a byte is read:
// false, with `frame` untouched, for any other format, a size that does not
// fit or a buffer shorter than the header promises.
bool CopyDibFrame(const BITMAPINFOHEADER& header, const BYTE* bits, size_t size,
                  TGdipBitmap& frame);

// The same for a packed DIB: the header followed by the pixels, as the media
// detector hands out frames.
bool CopyPackedDib(const BYTE* buffer, size_t size, TGdipBitmap& frame);

}  // namespace qv::win
