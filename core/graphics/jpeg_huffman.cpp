#include "core/graphics/jpeg_huffman.h"

#include <algorithm>

namespace qv::jpeg {

bool HuffmanTable::Build(std::span<const uint8_t, 16> counts, std::span<const uint8_t> symbols) {
  *this = HuffmanTable{};
  if (symbols.size() > symbols_.size())
    return false;
  std::copy(symbols.begin(), symbols.end(), symbols_.begin());
  int32_t code = 0;
  size_t index = 0;
  for (int length = 1; length <= 16; ++length) {
    const int count = counts[length - 1];
    if (index + count > symbols.size() || code + count >= (int32_t{1} << length))
      return false;
    offset_[length] = static_cast<int32_t>(index) - code;
    for (int i = 0; i < count; ++i, ++code, ++index) {
      if (length <= kLookBits)
        AddShortCode(static_cast<uint32_t>(code), length, symbols_[index]);
    }
    maxCode_[length] = count > 0 ? code - 1 : -1;
    code <<= 1;
  }
  return index == symbols.size();
}

void HuffmanTable::BuildSkipSteps() {
  for (uint32_t look = 0; look < skip_.size(); ++look)
    skip_[look] = SkipStepAt(look);
}

// Decodes short codes one after another from `look` for as long as each
// code and its value bits lie wholly inside it. The bits after `look` are
// unknown: the short-code lookup sees zeros there, and a code that reaches
// into them is not taken.
SkipStep HuffmanTable::SkipStepAt(uint32_t look) const {
  constexpr uint32_t kMask = (1u << kSkipBits) - 1;
  SkipStep step;
  for (int used = 0;;) {
    const uint32_t window = ((look << used) & kMask) >> (kSkipBits - kLookBits);
    const int length = fastLength_[window];
    const int run = fastSymbol_[window] >> 4;
    const int size = fastSymbol_[window] & 15;
    // Any run without a size but sixteen zeros ends the block, as decoders
    // have always read it.
    const bool ends = size == 0 && run != 15;
    const int covers = ends ? 1 : size == 0 ? 16 : run + 1;
    if (length == 0 || used + length + size > kSkipBits || step.reach + covers > 64)
      return step;
    used += length + size;
    step = SkipStep{static_cast<uint8_t>(used), static_cast<uint8_t>(step.reach + covers), ends};
    if (ends)
      return step;
  }
}

void HuffmanTable::AddShortCode(uint32_t code, int length, uint8_t symbol) {
  const uint32_t first = code << (kLookBits - length);
  const uint32_t last = first + (1u << (kLookBits - length));
  for (uint32_t look = first; look < last; ++look) {
    fastLength_[look] = static_cast<uint8_t>(length);
    fastSymbol_[look] = symbol;
  }
}

int HuffmanTable::DecodeLong(BitReader& bits) const {
  const uint32_t word = bits.Peek(16);
  for (int length = kLookBits + 1; length <= 16; ++length) {
    const auto code = static_cast<int32_t>(word >> (16 - length));
    if (code <= maxCode_[length]) {
      bits.Skip(length);
      return symbols_[static_cast<size_t>(code + offset_[length])];
    }
  }
  return -1;
}

}  // namespace qv::jpeg
