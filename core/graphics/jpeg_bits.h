#pragma once

#include <cstdint>

// Reading the entropy-coded data of a JPEG scan.
namespace qv::jpeg {

// The 0xFF that starts the next marker at or after `p`, stepping over
// stuffed 0xFF 0x00 pairs, fill bytes and stray data; `end` when there is
// none. A marker is 0xFF followed by anything but 0x00 or 0xFF.
const uint8_t* FindMarker(const uint8_t* p, const uint8_t* end);

// Bits, most significant first, with the stuffed zero bytes taken out.
// Reading stops at the first marker. Past it, or past the end of the
// buffer, the reader feeds zero bits and counts them: the decoder learns
// that the data ran out by asking Overran, and nothing is ever read outside
// [begin, end).
class BitReader {
 public:
  BitReader(const uint8_t* begin, const uint8_t* end) : p_(begin), end_(end) {}

  // Makes at least 32 bits available to Peek and Skip.
  void Fill() {
    if (count_ < 32 && !RefillWord())
      RefillBytes();
  }
  // The next n bits (1 to 32) without using them.
  uint32_t Peek(int n) const { return static_cast<uint32_t>(bits_ >> (64 - n)); }
  void Skip(int n) {
    bits_ <<= n;
    count_ -= n;
  }
  uint32_t Take(int n) {
    const uint32_t value = Peek(n);
    Skip(n);
    return value;
  }

  // Some of the bits used were zeros fed past the end of the data.
  bool Overran() const { return count_ < padding_; }

  // Ends a restart interval: drops what is left of its last byte and reads
  // past the marker RSTn that must come next. False when the next marker is
  // another one, or there is none.
  bool Restart(int number);

  // Where reading stopped, for finding the marker after the scan.
  const uint8_t* Position() const { return p_; }

 private:
  // Most of a scan has no 0xFF byte for long stretches: whole bytes are
  // taken eight at a time there, and byte by byte only near one.
  bool RefillWord() {
    if (stopped_ || end_ - p_ < 8)
      return false;
    uint64_t word = 0;
    for (int i = 0; i < 8; ++i)
      word = word << 8 | p_[i];
    // A zero byte in the complement is an 0xFF byte in the word.
    if (((~word - 0x0101010101010101u) & word & 0x8080808080808080u) != 0)
      return false;
    bits_ |= word >> count_;
    const int bytes = (63 - count_) >> 3;
    p_ += bytes;
    count_ += bytes * 8;
    return true;
  }
  void RefillBytes();
  uint8_t NextByte();

  const uint8_t* p_;
  const uint8_t* end_;
  // Left-aligned: the next bit is the top one. Below the count_ valid bits
  // there may be bits of the following byte, which a refill ORs in again.
  uint64_t bits_ = 0;
  int count_ = 0;
  int padding_ = 0;  // zero bits fed past the data so far
  bool stopped_ = false;
};

}  // namespace qv::jpeg
