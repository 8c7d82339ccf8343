#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "core/graphics/jpeg_bits.h"

namespace qv::jpeg {

// How many bits one table lookup resolves: codes up to this long, which are
// nearly all of them in a photograph, cost a single lookup.
constexpr int kLookBits = 9;
// How far one lookup looks ahead when AC coefficients are skipped: far
// enough for two or three of a photograph's coefficients at a time.
constexpr int kSkipBits = 12;

// The whole AC coefficients, codes and value bits, at the head of the next
// kSkipBits bits, for coefficients that are skipped rather than stored.
struct SkipStep {
  uint8_t bits = 0;  // they take; 0 when even the first is longer
  // Coefficients they account for, plus one when the last ends the block:
  // the block must have that many left for the step to be its own.
  uint8_t reach = 0;
  bool ends = false;
};

// One Huffman table of a JPEG, built from the code counts and symbols of a
// DHT segment.
class HuffmanTable {
 public:
  // False when the counts do not make a prefix code. As in the format, the
  // code of all one bits is never used, at any length.
  bool Build(std::span<const uint8_t, 16> counts, std::span<const uint8_t> symbols);

  // The next symbol, or -1 for a code the table lacks. Needs 16 bits filled.
  int Decode(BitReader& bits) const {
    const uint32_t look = bits.Peek(kLookBits);
    if (const int length = fastLength_[look]; length != 0) {
      bits.Skip(length);
      return fastSymbol_[look];
    }
    return DecodeLong(bits);
  }

  // Prepares Skip, for a table of AC codes.
  void BuildSkipSteps();
  const SkipStep& Skip(uint32_t look) const { return skip_[look]; }

 private:
  int DecodeLong(BitReader& bits) const;
  void AddShortCode(uint32_t code, int length, uint8_t symbol);
  SkipStep SkipStepAt(uint32_t look) const;

  std::array<uint8_t, 1 << kLookBits> fastLength_{};
  std::array<uint8_t, 1 << kLookBits> fastSymbol_{};
  std::array<SkipStep, 1 << kSkipBits> skip_{};
  // For each code length: the largest code (-1 for none) and what turns a
  // code into an index in symbols_.
  std::array<int32_t, 17> maxCode_{};
  std::array<int32_t, 17> offset_{};
  std::array<uint8_t, 256> symbols_{};
};

}  // namespace qv::jpeg
