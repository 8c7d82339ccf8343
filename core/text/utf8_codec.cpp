/*
 * Writes and reads single code points as UTF-8. Decoding takes the length from the lead byte,
 * checks the second byte against a range that depends on that lead, and only then gathers the
 * payload bits.
 */
#include "core/text/utf8_codec.h"

#include <cstdint>
#include <utility>

namespace qv {
namespace {

bool IsContinuation(std::string_view text, size_t at) {
  return at < text.size() && (static_cast<uint8_t>(text[at]) & 0xC0) == 0x80;
}

// Lowest and highest second byte allowed after `lead`, which rules out
// overlong forms, surrogates and values above U+10FFFF.
std::pair<uint8_t, uint8_t> SecondByteRange(uint8_t lead) {
  // After 0xE0, a second byte below 0xA0 would spell a value under 0x800, which has a shorter
  // form.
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

}  // namespace

void AppendUtf8(std::string& out, char32_t cp) {
  auto put = [&out](uint32_t value) { out += static_cast<char>(value); };
  if (cp < 0x80) {
    put(cp);
  } else if (cp < 0x800) {
    put(0xC0 | cp >> 6);
    put(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    put(0xE0 | cp >> 12);
    put(0x80 | (cp >> 6 & 0x3F));
    put(0x80 | (cp & 0x3F));
  } else {
    put(0xF0 | cp >> 18);
    put(0x80 | (cp >> 12 & 0x3F));
    put(0x80 | (cp >> 6 & 0x3F));
    put(0x80 | (cp & 0x3F));
  }
}

std::optional<char32_t> DecodeUtf8(std::string_view text, size_t& at) {
  // `at` must be inside the text. Stepping over the lead first means that every failure below
  // leaves the caller one byte further on, so its loop always ends.
  uint8_t lead = static_cast<uint8_t>(text[at++]);
  if (lead < 0x80)
    return lead;
  // 0xC0 and 0xC1 could only begin overlong forms of ASCII, and 0x80 to 0xBF only continue a
  // sequence.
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
  // The mask keeps the lead's payload: 0x0F for three bytes. E2 82 AC runs 0x2, 0x82, 0x20AC.
  char32_t cp = lead & (0x7F >> length);
  for (size_t i = 0; i + 1 < length; ++i) {
    if (!IsContinuation(text, at + i))
      return std::nullopt;
    cp = cp << 6 | (static_cast<uint8_t>(text[at + i]) & 0x3F);
  }
  at += length - 1;
  return cp;
}

}  // namespace qv
