#include "core/graphics/jpeg_reduced.h"

#include <memory>

#include "core/graphics/jpeg_bits.h"
#include "core/graphics/jpeg_colour.h"
#include "core/graphics/jpeg_scan.h"
#include "core/graphics/jpeg_segments.h"

namespace qv {
namespace {

using jpeg::Bytes;

constexpr uint8_t kSof0 = 0xC0;
constexpr uint8_t kDht = 0xC4;
constexpr uint8_t kDac = 0xCC;
constexpr uint8_t kEoi = 0xD9;
constexpr uint8_t kSos = 0xDA;
constexpr uint8_t kDqt = 0xDB;
constexpr uint8_t kDri = 0xDD;
constexpr uint8_t kApp14 = 0xEE;

bool IsFrameHeader(uint8_t marker) {
  return marker >= kSof0 && marker <= 0xCF && marker != kDht && marker != 0xC8 && marker != kDac;
}

// Markers that stand alone, without a length: TEM, RSTn and SOI.
bool IsStandalone(uint8_t marker) {
  return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8);
}

// Walks the file's markers from the start of the image to its end, reading
// the segments that matter and decoding each scan as it comes.
class Decoder {
 public:
  explicit Decoder(std::string_view bytes)
      : p_(reinterpret_cast<const uint8_t*>(bytes.data())),
        end_(p_ + bytes.size()),
        size_(bytes.size()),
        tables_(std::make_unique<jpeg::Tables>()) {}

  JpegFault Run() {
    p_ += 2;  // the start-of-image marker, checked by the caller
    for (;;) {
      p_ = jpeg::FindMarker(p_, end_);
      if (end_ - p_ < 2)
        return Finished();
      const uint8_t marker = p_[1];
      p_ += 2;
      if (marker == kEoi)
        return Finished();
      if (IsStandalone(marker))
        continue;
      if (const JpegFault fault = Segment(marker); fault != JpegFault::None)
        return fault;
    }
  }

  const jpeg::Frame& frame() const { return frame_; }
  const jpeg::Tables& tables() const { return *tables_; }

 private:
  JpegFault Segment(uint8_t marker) {
    if (end_ - p_ < 2)
      return JpegFault::Truncated;
    const size_t length = static_cast<size_t>(p_[0] << 8 | p_[1]);
    if (length < 2 || length > static_cast<size_t>(end_ - p_))
      return JpegFault::Truncated;
    const Bytes body(p_ + 2, length - 2);
    p_ += length;
    return Read(marker, body);
  }

  JpegFault Read(uint8_t marker, Bytes body) {
    if (IsFrameHeader(marker)) {
      const JpegFault kind = jpeg::FrameKindFault(marker);
      return kind != JpegFault::None ? kind : jpeg::ReadFrame(body, size_, frame_);
    }
    switch (marker) {
      case kDht:
        return jpeg::ReadHuffmanTables(body, *tables_);
      case kDac:
        return JpegFault::Arithmetic;
      case kDqt:
        return jpeg::ReadQuantTables(body, *tables_);
      case kDri:
        return jpeg::ReadRestartInterval(body, *tables_);
      case kApp14:
        jpeg::ReadAdobe(body, *tables_);
        return JpegFault::None;
      case kSos:
        return Scan(body);
      default:
        return JpegFault::None;  // comments, application data, DNL
    }
  }

  JpegFault Scan(Bytes body) {
    jpeg::ScanHeader scan;
    if (const JpegFault fault = jpeg::ReadScanHeader(body, frame_, *tables_, scan);
        fault != JpegFault::None)
      return fault;
    if (const JpegFault fault = jpeg::DecodeScan(frame_, *tables_, scan, p_, end_, p_);
        fault != JpegFault::None)
      return fault;
    for (int i = 0; i < scan.count; ++i)
      frame_.components[static_cast<size_t>(scan.component[i])].scanned = true;
    return JpegFault::None;
  }

  // The end of the image, or of the file: complete when every component
  // has had its scan. A file cut right after its last scan still is.
  JpegFault Finished() const {
    if (frame_.components.empty())
      return JpegFault::BadHeader;
    for (const jpeg::Component& c : frame_.components)
      if (!c.scanned)
        return JpegFault::Truncated;
    return JpegFault::None;
  }

  const uint8_t* p_;
  const uint8_t* end_;
  size_t size_;
  jpeg::Frame frame_;
  // Eight Huffman tables with their lookups: kept off the stack.
  std::unique_ptr<jpeg::Tables> tables_;
};

}  // namespace

bool StartsLikeJpeg(std::string_view bytes) {
  return bytes.size() >= 3 && static_cast<uint8_t>(bytes[0]) == 0xFF &&
         static_cast<uint8_t>(bytes[1]) == 0xD8 && static_cast<uint8_t>(bytes[2]) == 0xFF;
}

ReducedJpeg DecodeJpegEighth(std::string_view bytes) {
  ReducedJpeg result;
  if (!StartsLikeJpeg(bytes)) {
    result.fault = JpegFault::NotJpeg;
    return result;
  }
  Decoder decoder(bytes);
  result.fault = decoder.Run();
  if (result.fault != JpegFault::None)
    return result;
  const jpeg::Frame& frame = decoder.frame();
  result.pictureWidth = frame.width;
  result.pictureHeight = frame.height;
  result.width = (frame.width + 7) / 8;
  result.height = (frame.height + 7) / 8;
  result.pixels = jpeg::ComposePixels(frame, jpeg::ModelOf(frame, decoder.tables()));
  return result;
}

}  // namespace qv
