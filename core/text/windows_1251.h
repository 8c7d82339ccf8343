#pragma once

#include <string>
#include <string_view>

// The docklet data file may be stored as 8-bit Windows-1251 text, the
// encoding its declaration names. Byte 0x98, which that code page leaves
// undefined, maps to the C1 control of the same value, as Windows itself
// does, so every byte string survives a trip through UTF-8 and back.
namespace qv {

std::string Windows1251ToUtf8(std::string_view ansi);

// For XML text: characters without a Windows-1251 byte become numeric
// character references ("Ж" is byte 0xC6, "ä" becomes "&#228;").
// Malformed UTF-8 becomes '?'.
std::string Utf8ToWindows1251Xml(std::string_view utf8);

// Whether every character of well-formed UTF-8 `utf8` has a byte.
bool FitsWindows1251(std::string_view utf8);

}  // namespace qv
