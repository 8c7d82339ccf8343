#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// The size of a picture read from its file's header alone, without decoding
// it, so that a picture too large to decode can be turned away before any
// memory is spent on it. A few small reads at most: the header, and for a
// JPEG or TIFF the places the header points to.
namespace qv {

enum class PictureFormat { Unknown, Png, Gif, Bmp, Jpeg, Tiff };

struct PictureSize {
  // Unknown when the bytes start like none of the formats read here.
  PictureFormat format = PictureFormat::Unknown;
  // 0 x 0 when the format is known but its header is cut short or malformed.
  uint32_t width = 0;
  uint32_t height = 0;
  // Bits of one pixel as stored, all channels together; 0 when not stated.
  uint32_t bitsPerPixel = 0;
  // Pixels of all the frames a decoder may hold at once: an animated GIF's
  // frames are all read in, every other picture has width x height.
  uint64_t framePixels = 0;

  bool Known() const { return width > 0 && height > 0; }
};

// Random access to a file's bytes.
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // Up to `length` bytes from `offset`; fewer, or none, past the end. The
  // view stays valid until the next call.
  virtual std::string_view Read(uint64_t offset, size_t length) = 0;
};

class MemoryByteSource final : public ByteSource {
 public:
  explicit MemoryByteSource(std::string_view bytes) : bytes_(bytes) {}
  std::string_view Read(uint64_t offset, size_t length) override;

 private:
  std::string_view bytes_;
};

PictureSize ReadPictureSize(ByteSource& file);
PictureSize ReadPictureSize(std::string_view bytes);

}  // namespace qv
