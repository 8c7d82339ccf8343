#pragma once

#include <string>
#include <string_view>

namespace qv {

// UTF-16 text stored little-endian in `bytes`, as UTF-8. A surrogate without
// its partner becomes U+FFFD, and so does an odd last byte, so that a name
// cut short still shows where it was cut.
std::string Utf16LeToUtf8(std::string_view bytes);

}  // namespace qv
