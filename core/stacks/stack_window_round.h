#pragma once

#include <cmath>
#include <cstdint>

namespace qv {

// The stack window's geometry rounds to the nearest pixel with halves to the
// even neighbour; nearbyint does exactly that in the default rounding mode.
inline int32_t RoundEven(double value) {
  return static_cast<int32_t>(std::nearbyint(value));
}

// Integer division that truncates towards zero, as the layouts were drawn up.
constexpr int32_t Div(int32_t num, int32_t den) {
  return den == 0 ? 0 : num / den;
}

}  // namespace qv
