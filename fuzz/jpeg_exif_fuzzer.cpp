// Feeds arbitrary bytes to the Exif thumbnail finder: it must never read
// outside the input, and a thumbnail it finds must lie within it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/graphics/jpeg_exif.h"
#include "fuzz/require.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view head(reinterpret_cast<const char*>(data), size);
  const auto found = qv::FindExifThumbnail(head);
  if (!found)
    return 0;
  Require(found->length > 0);
  Require(found->offset <= size && size - found->offset >= found->length);
  Require(found->pictureWidth > 0 && found->pictureHeight > 0);
  return 0;
}
