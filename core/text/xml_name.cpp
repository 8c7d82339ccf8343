/*
 * Checks a name against XML's character ranges, decoding it one code point at a time and stopping
 * at the first that is malformed or not allowed.
 */
#include "core/text/xml_name.h"

#include <cstddef>
#include <optional>

#include "core/text/utf8_codec.h"

namespace qv {
namespace {

struct Range {
  char32_t First;
  char32_t Last;
};

// The gaps are deliberate: 0xD7 and 0xF7, the multiplication and division signs, are no name
// characters.
constexpr Range kNameStart[] = {
    {':', ':'},       {'A', 'Z'},       {'_', '_'},       {'a', 'z'},
    {0xC0, 0xD6},     {0xD8, 0xF6},     {0xF8, 0x2FF},    {0x370, 0x37D},
    {0x37F, 0x1FFF},  {0x200C, 0x200D}, {0x2070, 0x218F}, {0x2C00, 0x2FEF},
    {0x3001, 0xD7FF}, {0xF900, 0xFDCF}, {0xFDF0, 0xFFFD}, {0x10000, 0xEFFFF},
};

// Allowed only after the first character, on top of the ranges above.
constexpr Range kNameMore[] = {
    {'-', '-'}, {'.', '.'}, {'0', '9'}, {0xB7, 0xB7}, {0x300, 0x36F}, {0x203F, 0x2040},
};

template <size_t N>
bool InRanges(char32_t cp, const Range (&ranges)[N]) {
  for (const Range& range : ranges) {
    if (cp >= range.First && cp <= range.Last)
      return true;
  }
  return false;
}

}  // namespace

bool IsXmlName(std::string_view name) {
  if (name.empty())
    return false;
  for (size_t at = 0; at < name.size();) {
    // Must be taken before DecodeUtf8 moves `at`.
    const bool first = at == 0;
    const std::optional<char32_t> cp = DecodeUtf8(name, at);
    if (!cp)
      return false;
    // "a1" passes, but "1a" fails at its digit.
    if (!InRanges(*cp, kNameStart) && (first || !InRanges(*cp, kNameMore)))
      return false;
  }
  return true;
}

}  // namespace qv
