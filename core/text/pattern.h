#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Fills the patterns of language files ("Icon size: %d px"). Those texts
// come from users' files, so they never reach printf: only the one expected
// placeholder is filled and every other '%' sequence is shown as written.
namespace qv {

// Replaces the first "%d" with `value` in decimal. "%%" becomes "%"
// everywhere (so "%%d" is the literal text "%d"); later "%d", any "%s", "%n"
// or other sequence and a trailing lone '%' stay as they are.
std::string FormatPattern(std::string_view pattern, int32_t value);

// The same for the first "%s", which is replaced by `text` unchanged.
std::string FormatPattern(std::string_view pattern, std::string_view text);

// Without this a string literal would pick the integer overload.
inline std::string FormatPattern(std::string_view pattern, const char* text) {
  return FormatPattern(pattern, std::string_view(text));
}

}  // namespace qv
