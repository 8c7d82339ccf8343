#pragma once

#include <string>
#include <string_view>

namespace qv::io {

// The n-th candidate name for a file moved aside: "<path><suffix>" first,
// then "<path><suffix>2", "<path><suffix>3", ...
inline std::string AsideName(const std::string& path, std::string_view suffix, int n) {
  std::string name = path;
  name += suffix;
  if (n > 1)
    name += std::to_string(n);
  return name;
}

// How many names MoveAside tries before it gives up.
inline constexpr int kMaxAsideNames = 100;

}  // namespace qv::io
