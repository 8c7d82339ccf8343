/*
 * Converts little-endian UTF-16 bytes to UTF-8 in one pass, joining surrogate pairs and passing
 * each code point to AppendUtf8.
 */
#include "core/text/utf16_text.h"

#include <cstddef>
#include <cstdint>

#include "core/text/utf8_codec.h"

namespace qv {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

char16_t UnitAt(std::string_view bytes, size_t at) {
  // Without the unsigned casts, a byte from 0x80 up could be sign-extended and spoil the other
  // half of the unit.
  return static_cast<char16_t>(static_cast<uint8_t>(bytes[at]) | static_cast<uint8_t>(bytes[at + 1])
                                                                     << 8);
}

bool IsHighSurrogate(char16_t unit) {
  return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(char16_t unit) {
  return unit >= 0xDC00 && unit <= 0xDFFF;
}

}  // namespace

std::string Utf16LeToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  const size_t units = bytes.size() / 2;
  for (size_t i = 0; i < units; ++i) {
    const char16_t unit = UnitAt(bytes, 2 * i);
    if (IsHighSurrogate(unit) && i + 1 < units && IsLowSurrogate(UnitAt(bytes, 2 * i + 2))) {
      const char16_t low = UnitAt(bytes, 2 * i + 2);
      // Each half carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
      AppendUtf8(out, 0x10000 + ((char32_t{unit} - 0xD800) << 10) + (low - 0xDC00));
      ++i;
    } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
      // Only this unit is used up, so whatever follows a lone high surrogate is still read in its
      // own right.
      AppendUtf8(out, kReplacement);
    } else {
      AppendUtf8(out, unit);
    }
  }
  if (bytes.size() % 2 != 0)
    AppendUtf8(out, kReplacement);
  return out;
}

}  // namespace qv
