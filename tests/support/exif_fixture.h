#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

// Camera photographs for the tests and benchmarks, made from any JPEG.
namespace qv::test {

// The two byte orders a TIFF block may be written in.
enum class TiffOrder { LittleEndian, BigEndian };

// `jpeg` with an Exif block that carries `thumbnail` (a JPEG) inserted after
// its start marker: what a camera writes.
inline std::string WithExifThumbnail(std::string_view jpeg, std::string_view thumbnail,
                                     TiffOrder order = TiffOrder::LittleEndian) {
  const bool little = order == TiffOrder::LittleEndian;
  auto u16 = [little](std::string& s, uint32_t v) {
    const auto low = static_cast<char>(v & 0xFF);
    const auto high = static_cast<char>(v >> 8 & 0xFF);
    s.push_back(little ? low : high);
    s.push_back(little ? high : low);
  };
  auto u32 = [&](std::string& s, uint32_t v) {
    u16(s, little ? v & 0xFFFF : v >> 16);
    u16(s, little ? v >> 16 : v & 0xFFFF);
  };
  // The TIFF header, an empty IFD0 that links to IFD1, IFD1 with the
  // thumbnail's offset and length, then the thumbnail.
  std::string tiff = little ? std::string("II*\0", 4) : std::string("MM\0*", 4);
  u32(tiff, 8);
  u16(tiff, 0);
  u32(tiff, 14);
  u16(tiff, 2);
  const auto dataAt = static_cast<uint32_t>(14 + 2 + 2 * 12 + 4);
  for (auto [tag, value] : {std::pair<uint32_t, uint32_t>{0x0201, dataAt},
                            {0x0202, static_cast<uint32_t>(thumbnail.size())}}) {
    u16(tiff, tag);
    u16(tiff, 4);  // LONG
    u32(tiff, 1);
    u32(tiff, value);
  }
  u32(tiff, 0);
  tiff.append(thumbnail);
  const std::string_view exifId("Exif\0\0", 6);
  const size_t segmentLength = 2 + exifId.size() + tiff.size();
  std::string out(jpeg.substr(0, 2));
  out.push_back(static_cast<char>(0xFF));
  out.push_back(static_cast<char>(0xE1));
  out.push_back(static_cast<char>(segmentLength >> 8 & 0xFF));
  out.push_back(static_cast<char>(segmentLength & 0xFF));
  out.append(exifId);
  out.append(tiff);
  out.append(jpeg.substr(2));
  return out;
}

}  // namespace qv::test
