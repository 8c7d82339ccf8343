/*
 * Reads the machine field by following the offset in the MZ header to the PE signature; a start
 * too short to hold any of these gives nullopt.
 */
#include "core/docklets/pe_machine.h"

#include <cstring>

namespace qv {
namespace {

constexpr size_t kHeaderOffsetAt = 0x3C;

template <typename T>
std::optional<T> ReadAt(std::string_view bytes, size_t at) {
  // Subtracting after the first test avoids the overflow that at + sizeof(T) could have.
  if (at > bytes.size() || bytes.size() - at < sizeof(T))
    return std::nullopt;
  T value{};
  // The offset may be unaligned, which memcpy allows.
  std::memcpy(&value, bytes.data() + at, sizeof value);
  return value;
}

}  // namespace

std::optional<uint16_t> PeMachine(std::string_view start) {
  if (!start.starts_with("MZ"))
    return std::nullopt;
  const std::optional<uint32_t> header = ReadAt<uint32_t>(start, kHeaderOffsetAt);
  // The bounds test comes first because substr throws when its start lies past the end.
  if (!header || *header > start.size() ||
      start.substr(*header, 4) != std::string_view("PE\0\0", 4))
    return std::nullopt;
  return ReadAt<uint16_t>(start, size_t{*header} + 4);
}

}  // namespace qv
