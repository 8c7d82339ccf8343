/*
 * Reads signed 32-bit integers from text, refusing the whole text when one character does not
 * belong. ParseInteger skips blanks and looks behind the sign for a hexadecimal prefix; without
 * one it hands the text over to ParseDecimalInteger.
 */
#include "core/text/int_parse.h"

namespace qv {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9')
    return c - '0';
  if (c >= 'a' && c <= 'f')
    return c - 'a' + 10;
  if (c >= 'A' && c <= 'F')
    return c - 'A' + 10;
  return -1;
}

std::optional<uint32_t> ParseHex(std::string_view digits) {
  // Eight digits fill 32 bits exactly, so the loop cannot overflow; leading zeros count towards
  // the limit.
  if (digits.empty() || digits.size() > 8)
    return std::nullopt;
  uint32_t value = 0;
  for (char c : digits) {
    int d = HexDigit(c);
    if (d < 0)
      return std::nullopt;
    value = value * 16 + static_cast<uint32_t>(d);
  }
  return value;
}

}  // namespace

std::optional<int32_t> ParseInteger(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
    ++i;
  // Starts at the sign, because ParseDecimalInteger reads the sign itself; given `rest`, "-5"
  // would come out as 5.
  const std::string_view number = text.substr(i);
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  std::string_view rest = text.substr(i);
  bool hex = false;
  if (rest.starts_with('$')) {
    hex = true;
    rest.remove_prefix(1);
  } else if (rest.size() >= 2 && rest[0] == '0' && (rest[1] == 'x' || rest[1] == 'X')) {
    hex = true;
    rest.remove_prefix(2);
  }
  if (hex) {
    auto bits = ParseHex(rest);
    if (!bits)
      return std::nullopt;
    // Unsigned negation wraps, so "-$1" becomes 0xFFFFFFFF and then -1.
    uint32_t v = negative ? 0u - *bits : *bits;
    return static_cast<int32_t>(v);
  }
  return ParseDecimalInteger(number);
}

std::optional<int32_t> ParseDecimalInteger(std::string_view text) {
  const bool negative = !text.empty() && text.front() == '-';
  if (!text.empty() && (text.front() == '-' || text.front() == '+'))
    text.remove_prefix(1);
  // Ten digits reach at most 9999999999, which 64 bits hold easily; eleven are refused even when
  // they are leading zeros.
  if (text.empty() || text.size() > 10)
    return std::nullopt;
  int64_t magnitude = 0;
  for (char c : text) {
    if (c < '0' || c > '9')
      return std::nullopt;
    magnitude = magnitude * 10 + (c - '0');
  }
  // The sign goes on before the range check, since 2147483648 fits only as a negative number.
  const int64_t value = negative ? -magnitude : magnitude;
  if (value < INT32_MIN || value > INT32_MAX)
    return std::nullopt;
  return static_cast<int32_t>(value);
}

}  // namespace qv
