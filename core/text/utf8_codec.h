#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The UTF-8 steps the 8-bit code page conversions share.
namespace qv {

// Appends the code point's UTF-8 form; `cp` must be a Unicode scalar value.
void AppendUtf8(std::string& out, char32_t cp);

// Decodes the sequence at `at` and moves past it; nullopt (moving one byte)
// when it is malformed: overlong forms, surrogates and values above
// U+10FFFF included.
std::optional<char32_t> DecodeUtf8(std::string_view text, size_t& at);

}  // namespace qv
