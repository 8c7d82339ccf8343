/*
 * Converts text between Windows-1252 and UTF-8 one character at a time, by way of code points. A
 * single table serves both directions: decoding indexes it by byte, encoding searches it for the
 * code point.
 */
#include "core/skins/windows_1252.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "core/text/utf8_codec.h"

namespace qv {
namespace {

// What bytes 0x80..0x9F stand for; the others equal their code point.
constexpr std::array<char32_t, 32> kHighBlock = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  //
};

char32_t CodePointOf(uint8_t byte) {
  return byte >= 0x80 && byte <= 0x9F ? kHighBlock[byte - 0x80] : byte;
}

std::optional<char> ByteFor(char32_t cp) {
  // Code points 0x80 to 0x9F are left to the table, which has just the five undefined bytes among
  // them: U+0081 gives 0x81, but U+0085 gives nothing. U+20AC is found at index 0 and becomes
  // 0x80.
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
    return static_cast<char>(cp);
  for (size_t i = 0; i < kHighBlock.size(); ++i) {
    if (kHighBlock[i] == cp)
      return static_cast<char>(0x80 + i);
  }
  return std::nullopt;
}

}  // namespace

std::string Windows1252ToUtf8(std::string_view ansi) {
  std::string out;
  out.reserve(ansi.size());
  for (char c : ansi)
    AppendUtf8(out, CodePointOf(static_cast<uint8_t>(c)));
  return out;
}

std::string Utf8ToWindows1252(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (size_t at = 0; at < utf8.size();) {
    // The loop has no step of its own and relies on DecodeUtf8 to move `at` forward, on malformed
    // input too.
    std::optional<char32_t> cp = DecodeUtf8(utf8, at);
    std::optional<char> byte = cp ? ByteFor(*cp) : std::nullopt;
    out += byte.value_or('?');
  }
  return out;
}

}  // namespace qv
