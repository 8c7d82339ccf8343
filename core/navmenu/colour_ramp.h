#pragma once

#include <cstdint>

namespace qv::navmenu {

// Row `step` of `steps` on a straight line from ARGB `from` (step 0) to
// `to` (step == steps), each channel on its own, truncated.
inline uint32_t RampColor(uint32_t from, uint32_t to, int step, int steps) {
  if (steps <= 0)
    return from;
  uint32_t result = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const int a = static_cast<int>((from >> shift) & 0xFF);
    const int b = static_cast<int>((to >> shift) & 0xFF);
    result |= static_cast<uint32_t>(a + (b - a) * step / steps) << shift;
  }
  return result;
}

}  // namespace qv::navmenu
