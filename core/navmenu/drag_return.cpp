/*
 * Blends the release point into the home point: from 0 to 60, k = 2 gives (4·0 + 2·60) / 6 = 20.
 */
#include "core/navmenu/drag_return.h"

#include "core/util/rounding.h"

namespace qv::navmenu {

TMenuPoint ReturnStep(TMenuPoint start, TMenuPoint home, int k) {
  auto blend = [k](int from, int to) {
    return static_cast<int>(
        RoundHalfEven(int64_t{kReturnSteps - k} * from + int64_t{k} * to, kReturnSteps));
  };
  return {blend(start.X, home.X), blend(start.Y, home.Y)};
}

}  // namespace qv::navmenu
