/*
 * Walks a JPEG's segments from the start of the file and follows the TIFF structure of an Exif
 * block to the embedded thumbnail. The walk then goes on to the frame header for the main
 * picture's size, and only there is a result returned. Offsets in the TIFF block count from its
 * own start and become file offsets on the way out.
 */
#include "core/graphics/jpeg_exif.h"

#include <cstdint>
#include <utility>

namespace qv {
namespace {

// The explicit length keeps the two zero bytes, at which a plain conversion would stop.
constexpr std::string_view kExifId("Exif\0\0", 6);

// Reads of a TIFF block in either byte order; out of range reads give none.
class Tiff {
 public:
  explicit Tiff(std::string_view block) : block_(block) {}
  bool ReadOrder() {
    // II means little-endian and MM big-endian; the '*' is the number 42, stored in that same
    // order.
    if (block_.substr(0, 4) == std::string_view("II*\0", 4))
      little_ = true;
    else if (block_.substr(0, 4) == std::string_view("MM\0*", 4))
      little_ = false;
    else
      return false;
    return true;
  }
  std::optional<uint32_t> U16(size_t at) const { return Read(at, 2); }
  std::optional<uint32_t> U32(size_t at) const { return Read(at, 4); }

 private:
  std::optional<uint32_t> Read(size_t at, size_t n) const {
    // Subtracting, instead of adding n to at, keeps a large offset from wrapping around.
    if (at > block_.size() || block_.size() - at < n)
      return std::nullopt;
    uint32_t v = 0;
    for (size_t i = 0; i < n; ++i) {
      const auto byte = static_cast<uint8_t>(block_[at + (little_ ? n - 1 - i : i)]);
      v = v << 8 | byte;
    }
    return v;
  }
  std::string_view block_;
  bool little_ = true;
};

// Offset and length of the thumbnail inside the TIFF block, from IFD1.
std::optional<std::pair<size_t, size_t>> ThumbnailInTiff(std::string_view block) {
  Tiff tiff(block);
  if (!tiff.ReadOrder())
    return std::nullopt;
  // Byte 4 holds the offset of IFD0. An IFD is a 16-bit count, entries of 12 bytes and the offset
  // of the next IFD, 0 for none: with IFD0 at 8 and 2 entries, that offset is at 8 + 2 + 24 = 34.
  const auto ifd0 = tiff.U32(4);
  const auto count0 = ifd0 ? tiff.U16(*ifd0) : std::nullopt;
  const auto ifd1 = count0 ? tiff.U32(*ifd0 + 2 + size_t{*count0} * 12) : std::nullopt;
  const auto count1 = ifd1 && *ifd1 != 0 ? tiff.U16(*ifd1) : std::nullopt;
  if (!count1)
    return std::nullopt;
  std::optional<uint32_t> offset, length;
  for (size_t i = 0; i < *count1; ++i) {
    const size_t entry = *ifd1 + 2 + i * 12;
    const auto tag = tiff.U16(entry);
    // 0x0201 is the thumbnail's offset and 0x0202 its length; an entry's value starts at its byte
    // 8, after tag, type and count.
    if (tag == 0x0201u)
      offset = tiff.U32(entry + 8);
    else if (tag == 0x0202u)
      length = tiff.U32(entry + 8);
  }
  if (!offset || !length || *length == 0 || *offset > block.size() ||
      block.size() - *offset < *length)
    return std::nullopt;
  return std::make_pair(size_t{*offset}, size_t{*length});
}

bool IsFrameHeader(uint8_t marker) {
  // C4, C8 and CC lie in the range but are no frame headers.
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

uint32_t BigEndian16(std::string_view s, size_t at) {
  return uint32_t{static_cast<uint8_t>(s[at])} << 8 | static_cast<uint8_t>(s[at + 1]);
}

}  // namespace

std::optional<ExifThumbnail> FindExifThumbnail(std::string_view head) {
  if (head.size() < 4 || static_cast<uint8_t>(head[0]) != 0xFF ||
      static_cast<uint8_t>(head[1]) != 0xD8)
    return std::nullopt;
  ExifThumbnail found;
  size_t at = 2;
  while (at + 4 <= head.size() && static_cast<uint8_t>(head[at]) == 0xFF) {
    const auto marker = static_cast<uint8_t>(head[at + 1]);
    const size_t length = BigEndian16(head, at + 2);
    if (length < 2 || head.size() - (at + 2) < length)
      return std::nullopt;
    // The length counts its own two bytes but not the marker's.
    const std::string_view segment = head.substr(at + 4, length - 2);
    // Once a thumbnail is found, later Exif blocks are passed over.
    if (marker == 0xE1 && found.length == 0 && segment.substr(0, kExifId.size()) == kExifId) {
      const size_t tiffStart = at + 4 + kExifId.size();
      if (auto place = ThumbnailInTiff(segment.substr(kExifId.size()))) {
        found.offset = tiffStart + place->first;
        found.length = place->second;
      }
    } else if (IsFrameHeader(marker)) {
      if (segment.size() < 5 || found.length == 0)
        return std::nullopt;
      // Byte 0 is the sample precision; height comes before width.
      found.pictureHeight = static_cast<int>(BigEndian16(segment, 1));
      found.pictureWidth = static_cast<int>(BigEndian16(segment, 3));
      if (found.pictureWidth == 0 || found.pictureHeight == 0)
        return std::nullopt;
      return found;
    } else if (marker == 0xDA) {
      // Scan data starts here, and no frame header came before it.
      return std::nullopt;
    }
    at += 2 + length;
  }
  return std::nullopt;
}

}  // namespace qv
