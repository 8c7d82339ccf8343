#pragma once

#include <string>
#include <string_view>

// Skin display names are stored as 8-bit Windows-1252 text. The five bytes
// that code page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1
// controls of the same value, as Windows itself does, so every byte string
// survives a trip through UTF-8 and back unchanged.
namespace qv {

std::string Windows1252ToUtf8(std::string_view ansi);

// Characters without a Windows-1252 byte, and malformed UTF-8, become '?'.
std::string Utf8ToWindows1252(std::string_view utf8);

}  // namespace qv
