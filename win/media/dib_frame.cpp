/*
 * Converts raw video frames to ARGB pictures: CopyPackedDib splits a buffer into header and
 * pixels, and CopyDibFrame checks both and converts row by row.
 */
#include "win/media/dib_frame.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "win/graphics/gdip_bitmap.h"

namespace qv::win {
namespace {

// Far beyond any video frame; keeps every size below in 32-bit range.
constexpr LONG kLargestSide = 16384;

}  // namespace

bool CopyDibFrame(const BITMAPINFOHEADER& header, const BYTE* bits, size_t size,
                  TGdipBitmap& frame) {
  const LONG width = header.biWidth;
  const LONG height = std::labs(header.biHeight);
  const int bytesPerPixel = header.biBitCount / 8;
  if (bits == nullptr || header.biCompression != BI_RGB ||
      (header.biBitCount != 24 && header.biBitCount != 32) || width <= 0 || height <= 0 ||
      width > kLargestSide || height > kLargestSide)
    return false;
  // Rounds a row up to whole 32-bit words: 3 pixels of 24 bits make 72 bits, and (72 + 31) / 32 *
  // 4 gives 12 bytes.
  const size_t stride = (static_cast<size_t>(width) * header.biBitCount + 31) / 32 * 4;
  if (size < stride * static_cast<size_t>(height))
    return false;
  TGdipBitmap picture;
  picture.Create(width, height);
  {
    const TGdipBitmap::TPixels pixels(picture);
    if (!pixels.Locked())
      return false;
    const bool bottomUp = header.biHeight > 0;
    for (LONG y = 0; y < height; ++y) {
      // In a bottom-up frame of 4 rows, target row 0 reads source row 3.
      const BYTE* source = bits + stride * static_cast<size_t>(bottomUp ? height - 1 - y : y);
      uint32_t* target = pixels.Row(y);
      // Source bytes come as blue, green, red; a fourth byte is skipped and alpha set to 255.
      for (LONG x = 0; x < width; ++x, source += bytesPerPixel)
        target[x] = 0xFF000000u | uint32_t{source[2]} << 16 | uint32_t{source[1]} << 8 | source[0];
    }
  }
  // Only a complete picture gets here, after the pixel access has ended.
  frame = std::move(picture);
  return true;
}

bool CopyPackedDib(const BYTE* buffer, size_t size, TGdipBitmap& frame) {
  BITMAPINFOHEADER header{};
  if (buffer == nullptr || size < sizeof header)
    return false;
  // Copied because the buffer need not be aligned for the struct.
  std::memcpy(&header, buffer, sizeof header);
  if (header.biSize < sizeof header || header.biSize > size)
    return false;
  return CopyDibFrame(header, buffer + header.biSize, size - header.biSize, frame);
}

}  // namespace qv::win
