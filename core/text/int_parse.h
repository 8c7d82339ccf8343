#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace qv {

// Parses the integer forms the options file allows: optional leading blanks,
// an optional sign, then decimal digits or a hexadecimal number after "$" or
// "0x". Anything else, trailing characters included, is no number at all.
// Hexadecimal takes the full 32 bits ("$FFFFFFFF" is -1); decimal must fit
// a signed 32-bit integer.
std::optional<int32_t> ParseInteger(std::string_view text);

// The item file's integers are plain decimal: an optional sign and digits
// that fit 32 bits, nothing around them. The program has only ever written
// that form, so anything else ("$10", " 1") is no number and reads as the
// key's default.
std::optional<int32_t> ParseDecimalInteger(std::string_view text);

}  // namespace qv
