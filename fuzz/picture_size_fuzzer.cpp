// Feeds arbitrary bytes to the picture header reader: it must never read
// outside the input, and a size it gives must hang together.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/graphics/picture_budget.h"
#include "core/graphics/picture_size.h"
#include "fuzz/require.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const qv::PictureSize picture = qv::ReadPictureSize(bytes);
  if (!picture.Known()) {
    Require(picture.width == 0 && picture.height == 0 && picture.framePixels == 0);
    Require(qv::MayDecodeWhole(picture) == (picture.format == qv::PictureFormat::Unknown));
    return 0;
  }
  Require(picture.format != qv::PictureFormat::Unknown);
  Require(picture.framePixels >= uint64_t{picture.width} * picture.height);
  // The estimates grow with the picture and never wrap round.
  Require(qv::WholeDecodeBytes(picture) >= uint64_t{picture.width} * picture.height);
  Require(qv::JpegEighthBytes(picture, size) >= size);
  return 0;
}
