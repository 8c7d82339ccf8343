#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Byte-by-byte little-endian access, so reading a package does not depend on
// the host's byte order or on the alignment of the buffer. Callers check that
// the bytes are there.
namespace qv::le {

inline uint32_t Byte(std::string_view bytes, size_t at) {
  return static_cast<uint8_t>(bytes[at]);
}

inline uint16_t ReadU16(std::string_view bytes, size_t at) {
  return static_cast<uint16_t>(Byte(bytes, at) | Byte(bytes, at + 1) << 8);
}

inline uint32_t ReadU32(std::string_view bytes, size_t at) {
  return Byte(bytes, at) | Byte(bytes, at + 1) << 8 | Byte(bytes, at + 2) << 16 |
         Byte(bytes, at + 3) << 24;
}

inline int32_t ReadI32(std::string_view bytes, size_t at) {
  return static_cast<int32_t>(ReadU32(bytes, at));
}

inline void AppendU16(std::string& out, uint16_t value) {
  out += static_cast<char>(value & 0xFF);
  out += static_cast<char>(value >> 8);
}

inline void AppendU32(std::string& out, uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8)
    out += static_cast<char>((value >> shift) & 0xFF);
}

}  // namespace qv::le
