/*
 * Looks a command up among the special item paths; the position of the first match is the index
 * returned.
 */
#include "core/dock/shell_place_paths.h"
#include "core/text/ascii_case.h"

#include <cstddef>

namespace qv {
std::optional<int> SpecialItemIndex(std::string_view cmd) {
  for (std::size_t i = 0; i < kSpecialItemPaths.size(); ++i) {
    if (EqualsIgnoringAsciiCase(cmd, kSpecialItemPaths[i]))
      return static_cast<int>(i);
  }
  return std::nullopt;
}

}  // namespace qv
