#pragma once

#include <cstdint>
#include <vector>

namespace qv {

// The opacity of a grid stack's background at each of its `steps` + 1
// appearance steps: transparent for the first half, then rising evenly to
// `trans` at the last step (each entry keeps the low 8 bits). Empty for
// negative `steps`.
std::vector<uint8_t> BuildGridFadeTable(int steps, int trans);

}  // namespace qv
