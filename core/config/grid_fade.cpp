#include "core/config/grid_fade.h"

#include <cstddef>

#include "core/util/rounding.h"

namespace qv {

std::vector<uint8_t> BuildGridFadeTable(int steps, int trans) {
  if (steps < 0)
    return {};
  std::vector<uint8_t> table(static_cast<std::size_t>(steps) + 1, 0);
  const int64_t half = RoundHalfEven(steps, 2);
  const int64_t rise = steps - half;
  // With no steps after the half there is nothing to fade in.
  if (rise == 0)
    return table;
  for (int64_t i = half; i <= steps; ++i) {
    table[static_cast<std::size_t>(i)] =
        static_cast<uint8_t>(RoundHalfEven((i - half) * trans, rise));
  }
  return table;
}

}  // namespace qv
