#include "core/graphics/picture_size.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace qv {
namespace {

enum class Order { Little, Big };

// Fixed-size reads at absolute offsets; each copies out of the source's view
// at once, since the next read may replace it.
class Reader {
 public:
  explicit Reader(ByteSource& file) : file_(file) {}

  bool Get(uint64_t offset, uint8_t* out, size_t count) {
    const std::string_view bytes = file_.Read(offset, count);
    if (bytes.size() < count)
      return false;
    std::memcpy(out, bytes.data(), count);
    return true;
  }

  bool U8(uint64_t offset, uint32_t& value) {
    uint8_t b = 0;
    if (!Get(offset, &b, 1))
      return false;
    value = b;
    return true;
  }

 private:
  ByteSource& file_;
};

uint32_t U16(const uint8_t* p, Order order) {
  return order == Order::Little ? uint32_t{p[0]} | uint32_t{p[1]} << 8
                                : uint32_t{p[0]} << 8 | uint32_t{p[1]};
}

uint32_t U32(const uint8_t* p, Order order) {
  return order == Order::Little ? U16(p, order) | U16(p + 2, order) << 16
                                : U16(p, order) << 16 | U16(p + 2, order);
}

PictureSize Sized(PictureFormat format, uint32_t width, uint32_t height, uint32_t bitsPerPixel) {
  PictureSize size{.format = format};
  if (width == 0 || height == 0)
    return size;
  size.width = width;
  size.height = height;
  size.bitsPerPixel = bitsPerPixel;
  size.framePixels = uint64_t{width} * height;
  return size;
}

// The header chunk must come first, right after the signature.
PictureSize ReadPng(Reader& file) {
  std::array<uint8_t, 21> ihdr{};
  if (!file.Get(8, ihdr.data(), ihdr.size()) || U32(ihdr.data(), Order::Big) != 13 ||
      std::memcmp(ihdr.data() + 4, "IHDR", 4) != 0)
    return {.format = PictureFormat::Png};
  const uint32_t width = U32(ihdr.data() + 8, Order::Big);
  const uint32_t height = U32(ihdr.data() + 12, Order::Big);
  const uint32_t depth = ihdr[16];
  uint32_t channels = 0;
  switch (ihdr[17]) {
    case 0:  // grey
    case 3:  // palette
      channels = 1;
      break;
    case 4:  // grey and alpha
      channels = 2;
      break;
    case 2:  // RGB
      channels = 3;
      break;
    case 6:  // RGBA
      channels = 4;
      break;
    default:
      break;
  }
  constexpr uint32_t kLargest = 0x7FFFFFFF;
  if (channels == 0 || (depth != 1 && depth != 2 && depth != 4 && depth != 8 && depth != 16) ||
      width > kLargest || height > kLargest)
    return {.format = PictureFormat::Png};
  return Sized(PictureFormat::Png, width, height, depth * channels);
}

// Skips a chain of data sub-blocks: each a length byte and that many bytes,
// the chain ended by a zero length. False when the file ends first.
bool SkipSubBlocks(Reader& file, uint64_t& offset) {
  for (;;) {
    uint32_t length = 0;
    if (!file.U8(offset, length))
      return false;
    offset += 1 + length;
    if (length == 0)
      return true;
  }
}

uint64_t ColourTableBytes(uint32_t packed) {
  return (packed & 0x80) != 0 ? uint64_t{3} << ((packed & 7) + 1) : 0;
}

// The logical screen, grown to hold every frame, and the pixels of all the
// frames: decoders read an animation's frames in all at once.
PictureSize ReadGif(Reader& file) {
  std::array<uint8_t, 7> screen{};
  if (!file.Get(6, screen.data(), screen.size()))
    return {.format = PictureFormat::Gif};
  uint32_t width = U16(screen.data(), Order::Little);
  uint32_t height = U16(screen.data() + 2, Order::Little);
  uint64_t framePixels = 0;
  uint64_t offset = 13 + ColourTableBytes(screen[4]);
  for (;;) {
    uint32_t introducer = 0;
    if (!file.U8(offset, introducer) || introducer == 0x3B)
      break;
    if (introducer == 0x21) {
      offset += 2;  // the introducer and the extension's label
      if (!SkipSubBlocks(file, offset))
        break;
      continue;
    }
    std::array<uint8_t, 9> image{};
    if (introducer != 0x2C || !file.Get(offset + 1, image.data(), image.size()))
      break;
    const uint32_t left = U16(image.data(), Order::Little);
    const uint32_t top = U16(image.data() + 2, Order::Little);
    const uint32_t frameWidth = U16(image.data() + 4, Order::Little);
    const uint32_t frameHeight = U16(image.data() + 6, Order::Little);
    width = std::max(width, left + frameWidth);
    height = std::max(height, top + frameHeight);
    framePixels += uint64_t{frameWidth} * frameHeight;
    // The descriptor, its colour table and the LZW code size byte.
    offset += 10 + ColourTableBytes(image[8]) + 1;
    if (!SkipSubBlocks(file, offset))
      break;
  }
  PictureSize size = Sized(PictureFormat::Gif, width, height, 8);
  if (size.Known())
    size.framePixels = std::max(size.framePixels, framePixels);
  return size;
}

// The file header, then the size of the info header that follows it tells
// the old 16-bit core header from the later 32-bit ones.
PictureSize ReadBmp(Reader& file) {
  std::array<uint8_t, 16> info{};
  if (!file.Get(14, info.data(), info.size()))
    return {.format = PictureFormat::Bmp};
  const uint32_t infoSize = U32(info.data(), Order::Little);
  if (infoSize == 12) {
    return Sized(PictureFormat::Bmp, U16(info.data() + 4, Order::Little),
                 U16(info.data() + 6, Order::Little), U16(info.data() + 10, Order::Little));
  }
  if (infoSize < 40)
    return {.format = PictureFormat::Bmp};
  const auto width = static_cast<int32_t>(U32(info.data() + 4, Order::Little));
  const auto height = static_cast<int32_t>(U32(info.data() + 8, Order::Little));
  const uint32_t bits = U16(info.data() + 14, Order::Little);
  // A negative height marks rows stored top first.
  if (width <= 0 || height == 0 || height == INT32_MIN)
    return {.format = PictureFormat::Bmp};
  return Sized(PictureFormat::Bmp, static_cast<uint32_t>(width),
               static_cast<uint32_t>(height < 0 ? -height : height), bits);
}

bool IsJpegFrameHeader(uint32_t marker) {
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Markers without a length: TEM, RSTn, SOI.
bool IsJpegStandalone(uint32_t marker) {
  return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8);
}

// Like common decoders, tolerates stray bytes before a marker and any
// number of fill bytes; gives up after this many of them.
constexpr int kJpegSlack = 4096;
// More segments than any real file has before its frame header.
constexpr int kJpegSegments = 4096;

// The marker at or after `offset`: its code, with `offset` left on its
// first byte after the 0xFF bytes. 0 when there is none near.
uint32_t NextJpegMarker(Reader& file, uint64_t& offset) {
  bool sawFF = false;
  for (int skipped = 0; skipped < kJpegSlack; ++skipped) {
    uint32_t byte = 0;
    if (!file.U8(offset, byte))
      return 0;
    ++offset;
    if (byte == 0xFF) {
      sawFF = true;
    } else if (sawFF && byte != 0) {
      return byte;
    } else {
      sawFF = false;
    }
  }
  return 0;
}

// Walks the segments from the start of the image to the frame header. A
// frame whose height is left to a later marker (0) counts as unreadable.
PictureSize ReadJpeg(Reader& file) {
  uint64_t offset = 2;
  for (int segment = 0; segment < kJpegSegments; ++segment) {
    const uint32_t marker = NextJpegMarker(file, offset);
    if (marker == 0 || marker == 0xD9 || marker == 0xDA)
      break;
    if (IsJpegStandalone(marker))
      continue;
    std::array<uint8_t, 8> head{};
    if (!file.Get(offset, head.data(), 2))
      break;
    const uint32_t length = U16(head.data(), Order::Big);
    if (length < 2)
      break;
    if (IsJpegFrameHeader(marker)) {
      if (length < 8 || !file.Get(offset, head.data(), head.size()))
        break;
      const uint32_t precision = head[2];
      const uint32_t components = head[7];
      return Sized(PictureFormat::Jpeg, U16(head.data() + 5, Order::Big),
                   U16(head.data() + 3, Order::Big), precision * components);
    }
    offset += length;
  }
  return {.format = PictureFormat::Jpeg};
}

struct TiffEntry {
  uint32_t tag = 0;
  uint32_t type = 0;
  uint32_t count = 0;
  uint32_t value = 0;  // a SHORT or LONG held in the entry itself
  uint32_t field = 0;  // the raw value field: an offset when it does not fit
};

constexpr uint32_t kTiffShort = 3;
constexpr uint32_t kTiffLong = 4;
// Past any real directory; the 16-bit count allows 65535.
constexpr uint32_t kTiffEntries = 4096;

bool ReadTiffEntry(Reader& file, uint64_t offset, Order order, TiffEntry& entry) {
  std::array<uint8_t, 12> raw{};
  if (!file.Get(offset, raw.data(), raw.size()))
    return false;
  entry.tag = U16(raw.data(), order);
  entry.type = U16(raw.data() + 2, order);
  entry.count = U32(raw.data() + 4, order);
  entry.field = U32(raw.data() + 8, order);
  entry.value = entry.type == kTiffShort ? U16(raw.data() + 8, order) : entry.field;
  return true;
}

// The first value of BitsPerSample: held in the entry for up to two
// samples, elsewhere in the file for more.
uint32_t TiffBitsPerSample(Reader& file, const TiffEntry& entry, Order order) {
  if (entry.type != kTiffShort || entry.count <= 2)
    return entry.value;
  std::array<uint8_t, 2> first{};
  return file.Get(entry.field, first.data(), first.size()) ? U16(first.data(), order) : 0;
}

// The first image of the file: the one decoders show.
PictureSize ReadTiff(Reader& file, Order order) {
  std::array<uint8_t, 4> start{};
  std::array<uint8_t, 2> count{};
  if (!file.Get(4, start.data(), start.size()))
    return {.format = PictureFormat::Tiff};
  const uint64_t directory = U32(start.data(), order);
  if (!file.Get(directory, count.data(), count.size()))
    return {.format = PictureFormat::Tiff};
  const uint32_t entries = std::min(U16(count.data(), order), kTiffEntries);
  uint32_t width = 0;
  uint32_t height = 0;
  uint32_t bits = 1;
  uint32_t samples = 1;
  for (uint32_t i = 0; i < entries; ++i) {
    TiffEntry entry;
    if (!ReadTiffEntry(file, directory + 2 + 12 * uint64_t{i}, order, entry))
      break;
    if (entry.type != kTiffShort && entry.type != kTiffLong)
      continue;
    switch (entry.tag) {
      case 256:
        width = entry.value;
        break;
      case 257:
        height = entry.value;
        break;
      case 258:
        bits = TiffBitsPerSample(file, entry, order);
        break;
      case 277:
        samples = entry.value;
        break;
      default:
        break;
    }
  }
  return Sized(PictureFormat::Tiff, width, height, std::min(bits, 64u) * std::min(samples, 16u));
}

}  // namespace

std::string_view MemoryByteSource::Read(uint64_t offset, size_t length) {
  if (offset >= bytes_.size())
    return {};
  return bytes_.substr(static_cast<size_t>(offset), length);
}

PictureSize ReadPictureSize(ByteSource& source) {
  Reader file(source);
  std::array<uint8_t, 8> magic{};
  if (!file.Get(0, magic.data(), 4))
    return {};
  const auto startsWith = [&](std::string_view prefix) {
    return std::memcmp(magic.data(), prefix.data(), prefix.size()) == 0;
  };
  if (startsWith("\x89PNG"))
    return file.Get(0, magic.data(), 8) && startsWith("\x89PNG\r\n\x1A\n") ? ReadPng(file)
                                                                           : PictureSize{};
  if (startsWith("GIF8"))
    return ReadGif(file);
  if (startsWith("BM"))
    return ReadBmp(file);
  if (startsWith("\xFF\xD8\xFF"))
    return ReadJpeg(file);
  if (startsWith(std::string_view("II*\0", 4)))
    return ReadTiff(file, Order::Little);
  if (startsWith(std::string_view("MM\0*", 4)))
    return ReadTiff(file, Order::Big);
  return {};
}

PictureSize ReadPictureSize(std::string_view bytes) {
  MemoryByteSource source(bytes);
  return ReadPictureSize(source);
}

}  // namespace qv
