#pragma once

#include <string_view>
#include <vector>

#include "core/graphics/argb.h"

// A JPEG decoded at an eighth of its size from the DC coefficients alone:
// every 8x8 block becomes one pixel, its average, without any inverse DCT.
// A dock thumbnail of a large photograph has no room for more detail than
// that, and it costs a fraction of a whole decode. Only baseline Huffman
// pictures of 8-bit grey or three-component colour are read; anything else
// is refused with the reason, and the caller decodes it some other way.
namespace qv {

enum class JpegFault {
  None,
  NotJpeg,  // no start-of-image marker
  Progressive,
  Arithmetic,
  Lossless,
  Hierarchical,
  Precision,   // samples of other than 8 bits
  Components,  // neither grey nor three components (CMYK has four)
  BadHeader,   // a frame or scan header out of range, repeated or missing
  BadTable,    // a Huffman or quantisation table malformed or missing
  BadSize,     // zero, or more blocks than the file could hold
  BadData,     // a code no table has, or a restart marker out of turn
  Truncated,   // the data ends before the last block
};

struct ReducedJpeg {
  JpegFault fault = JpegFault::None;
  int width = 0;  // ceil(pictureWidth / 8), 0 on a fault
  int height = 0;
  int pictureWidth = 0;  // of the whole picture
  int pictureHeight = 0;
  std::vector<Argb> pixels;  // width x height, top row first, all opaque
};

// True when `bytes` starts as every JPEG file does, whatever its name.
bool StartsLikeJpeg(std::string_view bytes);

// The picture at an eighth of its size, turned upright only as far as its
// pixels are: an Exif orientation is not applied.
ReducedJpeg DecodeJpegEighth(std::string_view bytes);

}  // namespace qv
