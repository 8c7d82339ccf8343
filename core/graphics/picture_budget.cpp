#include "core/graphics/picture_budget.h"

#include <algorithm>
#include <limits>

namespace qv {
namespace {

// A picture whose depth is not stated is taken at the deepest any of the
// formats stores: 16 bits in each of four channels.
uint64_t StoredBytesPerPixel(const PictureSize& size) {
  if (size.bitsPerPixel == 0)
    return 8;
  return std::max<uint64_t>(1, (uint64_t{size.bitsPerPixel} + 7) / 8);
}

// Headers can claim anything: the sums saturate rather than wrap round to a
// small figure.
constexpr uint64_t kMost = std::numeric_limits<uint64_t>::max();

uint64_t Times(uint64_t a, uint64_t b) {
  return b != 0 && a > kMost / b ? kMost : a * b;
}

uint64_t Plus(uint64_t a, uint64_t b) {
  return a > kMost - b ? kMost : a + b;
}

uint64_t Pixels(const PictureSize& size) {
  return uint64_t{size.width} * size.height;
}

uint64_t Blocks(uint32_t pixels) {
  return (uint64_t{pixels} + 7) / 8 + 2;  // an MCU's padding on either side
}

}  // namespace

uint64_t WholeDecodeBytes(const PictureSize& size) {
  constexpr uint64_t kBitmap = 4;
  constexpr uint64_t kReadCopy = 4;
  return Plus(Times(size.framePixels, StoredBytesPerPixel(size)),
              Times(Pixels(size), kBitmap + kReadCopy));
}

uint64_t JpegEighthBytes(const PictureSize& size, uint64_t fileBytes) {
  const uint64_t components = std::max<uint64_t>(1, size.bitsPerPixel / 8);
  return Plus(fileBytes, Times(Times(Blocks(size.width), Blocks(size.height)), components + 4));
}

bool MayDecodeWhole(const PictureSize& size, uint64_t budget) {
  if (size.format == PictureFormat::Unknown)
    return true;
  return size.Known() && WholeDecodeBytes(size) <= budget;
}

bool MayDecodeEighth(const PictureSize& size, uint64_t fileBytes, uint64_t budget) {
  return size.format == PictureFormat::Jpeg && size.Known() &&
         JpegEighthBytes(size, fileBytes) <= budget;
}

}  // namespace qv
