#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

// Cameras store a small copy of every photograph (160 x 120 or so) in the
// JPEG's Exif block. Decoding it instead of the whole picture makes a dock
// thumbnail of a large photograph in a fraction of the time.
namespace qv {

struct ExifThumbnail {
  size_t offset = 0;  // of the embedded JPEG within the file
  size_t length = 0;
  int pictureWidth = 0;  // of the main picture, from its frame header
  int pictureHeight = 0;
};

// Finds the embedded thumbnail and the main picture's size in the first
// bytes of a JPEG file (`head` should reach past the frame header, which
// follows the Exif block). None when either is missing or any offset points
// outside `head`.
std::optional<ExifThumbnail> FindExifThumbnail(std::string_view head);

}  // namespace qv
