#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace qv {

inline constexpr uint16_t kMachineI386 = 0x014C;
inline constexpr uint16_t kMachineAmd64 = 0x8664;

// The machine field of a PE image from its first bytes; nullopt when they
// are no PE image (a library of another architecture loads as nothing, so
// it is told apart before loading).
std::optional<uint16_t> PeMachine(std::string_view start);

}  // namespace qv
