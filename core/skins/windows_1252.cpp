#include "core/skins/windows_1252.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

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

void AppendUtf8(std::string& out, char32_t cp) {
  auto put = [&out](uint32_t value) { out += static_cast<char>(value); };
  if (cp < 0x80) {
    put(cp);
  } else if (cp < 0x800) {
    put(0xC0 | cp >> 6);
    put(0x80 | (cp & 0x3F));
  } else {
    put(0xE0 | cp >> 12);
    put(0x80 | (cp >> 6 & 0x3F));
    put(0x80 | (cp & 0x3F));
  }
}

std::optional<char> ByteFor(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
    return static_cast<char>(cp);
  for (size_t i = 0; i < kHighBlock.size(); ++i) {
    if (kHighBlock[i] == cp)
      return static_cast<char>(0x80 + i);
  }
  return std::nullopt;
}

bool IsContinuation(std::string_view text, size_t at) {
  return at < text.size() && (static_cast<uint8_t>(text[at]) & 0xC0) == 0x80;
}

// Lowest and highest second byte allowed after `lead`, which rules out
// overlong forms, surrogates and values above U+10FFFF.
std::pair<uint8_t, uint8_t> SecondByteRange(uint8_t lead) {
  if (lead == 0xE0)
    return {0xA0, 0xBF};
  if (lead == 0xED)
    return {0x80, 0x9F};
  if (lead == 0xF0)
    return {0x90, 0xBF};
  if (lead == 0xF4)
    return {0x80, 0x8F};
  return {0x80, 0xBF};
}

// Decodes the sequence at `at` and moves past it; nullopt (moving one byte)
// when it is malformed.
std::optional<char32_t> DecodeUtf8(std::string_view text, size_t& at) {
  uint8_t lead = static_cast<uint8_t>(text[at++]);
  if (lead < 0x80)
    return lead;
  size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                  : lead >= 0xE0 && lead <= 0xEF ? 3
                  : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                 : 0;
  if (length == 0 || at + length - 1 > text.size())
    return std::nullopt;
  auto [low, high] = SecondByteRange(lead);
  uint8_t second = static_cast<uint8_t>(text[at]);
  if (second < low || second > high)
    return std::nullopt;
  char32_t cp = lead & (0x7F >> length);
  for (size_t i = 0; i + 1 < length; ++i) {
    if (!IsContinuation(text, at + i))
      return std::nullopt;
    cp = cp << 6 | (static_cast<uint8_t>(text[at + i]) & 0x3F);
  }
  at += length - 1;
  return cp;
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
    std::optional<char32_t> cp = DecodeUtf8(utf8, at);
    std::optional<char> byte = cp ? ByteFor(*cp) : std::nullopt;
    out += byte.value_or('?');
  }
  return out;
}

}  // namespace qv
