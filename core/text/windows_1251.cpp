/*
 * Converts between Windows-1251 and UTF-8 one character at a time, by way of code points.
 * CodePointOf and ByteFor are inverses built on the same table and the same run of 64 letters, so
 * a change to either mapping must keep the other in step.
 */
#include "core/text/windows_1251.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "core/text/utf8_codec.h"

namespace qv {
namespace {

// What bytes 0x80..0xBF stand for; 0xC0..0xFF are А..я in order and the
// rest equal their code point.
constexpr std::array<char32_t, 64> kHighBlock = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  //
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  //
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  //
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  //
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  //
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  //
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  //
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  //
};

constexpr char32_t kCyrillicA = 0x0410;

char32_t CodePointOf(uint8_t byte) {
  if (byte < 0x80)
    return byte;
  if (byte < 0xC0)
    return kHighBlock[byte - 0x80];
  // Byte 0xC6 is six places into the run and gives 0x0416.
  return kCyrillicA + (byte - 0xC0);
}

std::optional<char> ByteFor(char32_t cp) {
  if (cp < 0x80)
    return static_cast<char>(cp);
  if (cp >= kCyrillicA && cp < kCyrillicA + 64)
    return static_cast<char>(0xC0 + (cp - kCyrillicA));
  // The position in the table is the byte's distance from 0x80: 0x20AC stands at index 8 and gives
  // 0x88.
  for (size_t i = 0; i < kHighBlock.size(); ++i) {
    if (kHighBlock[i] == cp)
      return static_cast<char>(0x80 + i);
  }
  return std::nullopt;
}

}  // namespace

std::string Windows1251ToUtf8(std::string_view ansi) {
  std::string out;
  // Two bytes per character is an estimate; table entries from 0x0800 up, such as 0x20AC, take
  // three and may make the string grow.
  out.reserve(ansi.size() * 2);
  for (char c : ansi)
    AppendUtf8(out, CodePointOf(static_cast<uint8_t>(c)));
  return out;
}

std::string Utf8ToWindows1251Xml(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (size_t at = 0; at < utf8.size();) {
    const std::optional<char32_t> cp = DecodeUtf8(utf8, at);
    if (!cp) {
      // DecodeUtf8 has moved on by one byte, so a broken sequence can leave several question
      // marks.
      out += '?';
      continue;
    }
    // ASCII has a byte, so markup characters pass through unescaped; U+20BD has none and becomes
    // "&#8381;".
    if (const std::optional<char> byte = ByteFor(*cp))
      out += *byte;
    else
      out += "&#" + std::to_string(static_cast<uint32_t>(*cp)) + ";";
  }
  return out;
}

bool FitsWindows1251(std::string_view utf8) {
  for (size_t at = 0; at < utf8.size();) {
    const std::optional<char32_t> cp = DecodeUtf8(utf8, at);
    // Malformed input counts as not fitting, while an empty text fits.
    if (!cp || !ByteFor(*cp))
      return false;
  }
  return true;
}

}  // namespace qv
