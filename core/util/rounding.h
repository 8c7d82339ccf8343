#pragma once

#include <cstdint>

namespace qv {

// num / den rounded to the nearest integer, halves to the even neighbour
// (round(2.5) = 2, round(5.5) = 6). Exact for every 32-bit input, which
// floating point is not once a percentage is scaled by 255.
constexpr int64_t RoundHalfEven(int64_t num, int64_t den) {
  if (den < 0) {
    num = -num;
    den = -den;
  }
  int64_t q = num / den;
  int64_t r = num % den;
  if (r < 0) {
    r += den;
    q -= 1;
  }
  // Now num = q * den + r with 0 <= r < den.
  if (2 * r > den || (2 * r == den && (q & 1) != 0)) {
    q += 1;
  }
  return q;
}

// A percentage 0..100 as an opacity byte, and back.
constexpr int64_t PercentToOpacity(int64_t percent) {
  return RoundHalfEven(percent * 255, 100);
}
constexpr int64_t OpacityToPercent(int64_t opacity) {
  return RoundHalfEven(opacity * 100, 255);
}

static_assert(RoundHalfEven(5, 2) == 2);
static_assert(RoundHalfEven(11, 2) == 6);
static_assert(RoundHalfEven(-5, 2) == -2);
static_assert(PercentToOpacity(70) == 178);
static_assert(PercentToOpacity(50) == 128);

}  // namespace qv
