/*
 * Finds markers and refills the bit reader byte by byte, for stretches where the header's
 * eight-byte refill declines.
 */
#include "core/graphics/jpeg_bits.h"

namespace qv::jpeg {

const uint8_t* FindMarker(const uint8_t* p, const uint8_t* end) {
  while (end - p >= 2) {
    if (p[0] == 0xFF && p[1] != 0x00 && p[1] != 0xFF)
      return p;
    p += p[0] == 0xFF && p[1] == 0x00 ? 2 : 1;
  }
  return end;
}

void BitReader::RefillBytes() {
  while (count_ < 56) {
    bits_ |= uint64_t{NextByte()} << (56 - count_);
    count_ += 8;
  }
}

uint8_t BitReader::NextByte() {
  if (!stopped_ && p_ < end_) {
    const uint8_t byte = *p_;
    if (byte != 0xFF) {
      ++p_;
      return byte;
    }
    const uint8_t* next = p_ + 1;
    while (next < end_ && *next == 0xFF)
      ++next;
    if (next < end_ && *next == 0x00) {
      p_ = next + 1;
      return 0xFF;
    }
    // p_ stays on the 0xFF, so that Restart and Position can still find the marker.
    stopped_ = true;
  }
  padding_ += 8;
  return 0;
}

bool BitReader::Restart(int number) {
  // Bytes already buffered hold no marker, since both refills stop short of one, so searching from
  // p_ cannot miss it.
  const uint8_t* marker = FindMarker(p_, end_);
  bits_ = 0;
  count_ = 0;
  padding_ = 0;
  stopped_ = false;
  p_ = marker;
  if (end_ - marker < 2 || marker[1] != 0xD0 + number)
    return false;
  p_ = marker + 2;
  return true;
}

}  // namespace qv::jpeg
