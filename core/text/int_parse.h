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

}  // namespace qv
