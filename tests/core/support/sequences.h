#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace qv::test {

// Expected step sequences of the animations, written as runs of values.
inline std::vector<int32_t> Concat(std::initializer_list<std::vector<int32_t>> parts) {
  std::vector<int32_t> all;
  for (const auto& part : parts)
    all.insert(all.end(), part.begin(), part.end());
  return all;
}

// first, first + step, ... up to and including last.
inline std::vector<int32_t> Ramp(int32_t first, int32_t last, int32_t step) {
  std::vector<int32_t> values;
  for (int32_t v = first; step > 0 ? v <= last : v >= last; v += step)
    values.push_back(v);
  return values;
}

}  // namespace qv::test
