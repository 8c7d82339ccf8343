// Feeds arbitrary bytes to the eighth-size JPEG decoder: it must never read
// outside the input, and a picture it accepts must be whole and consistent.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/graphics/jpeg_reduced.h"
#include "fuzz/require.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const qv::ReducedJpeg eighth =
      qv::DecodeJpegEighth(std::string_view(reinterpret_cast<const char*>(data), size));
  if (eighth.fault != qv::JpegFault::None) {
    Require(eighth.pixels.empty());
    return 0;
  }
  Require(eighth.pictureWidth > 0 && eighth.pictureHeight > 0);
  Require(eighth.width == (eighth.pictureWidth + 7) / 8);
  Require(eighth.height == (eighth.pictureHeight + 7) / 8);
  Require(eighth.pixels.size() == static_cast<size_t>(eighth.width) * eighth.height);
  for (qv::Argb pixel : eighth.pixels)
    Require(qv::AlphaOf(pixel) == 0xFF);
  return 0;
}
