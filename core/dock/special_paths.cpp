/*
 * Matches a command against the special item paths, folding ASCII letters itself so the result
 * doesn't depend on the locale.
 */
#include "core/dock/special_paths.h"

#include <cstddef>

namespace qv {
namespace {

char AsciiLower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
  // Equal lengths keep b[i] in range below, and a mere prefix of a path doesn't match.
  if (a.size() != b.size())
    return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (AsciiLower(a[i]) != AsciiLower(b[i]))
      return false;
  }
  return true;
}

}  // namespace

std::optional<int> SpecialItemIndex(std::string_view cmd) {
  for (std::size_t i = 0; i < kSpecialItemPaths.size(); ++i) {
    if (EqualsIgnoringAsciiCase(cmd, kSpecialItemPaths[i]))
      return static_cast<int>(i);
  }
  return std::nullopt;
}

}  // namespace qv
