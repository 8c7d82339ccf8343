// Feeds arbitrary bytes to the skin pixel cache reader, with the fingerprint
// the bytes claim so that the pictures are read too: it must never read
// outside the input, and what it accepts must write back byte for byte.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/skins/little_endian.h"
#include "core/skins/skin_pixel_cache.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  uint64_t claimed = 0;
  if (size >= 20)
    claimed = qv::le::ReadU32(bytes, 12) | uint64_t{qv::le::ReadU32(bytes, 16)} << 32;
  const auto pixels = qv::ReadSkinPixelCache(bytes, claimed);
  if (pixels && qv::WriteSkinPixelCache(claimed, *pixels) != bytes)
    std::abort();
  return 0;
}
