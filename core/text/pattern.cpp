#include "core/text/pattern.h"

#include <cstddef>

namespace qv {
namespace {

// One pass from left to right: "%%" is consumed as a pair before anything
// else, so the character after it can never start a placeholder.
std::string Fill(std::string_view pattern, char placeholder, std::string_view value) {
  std::string out;
  out.reserve(pattern.size() + value.size());
  bool filled = false;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    const bool has_next = i + 1 < pattern.size();
    if (c == '%' && has_next && pattern[i + 1] == '%') {
      out += '%';
      ++i;
    } else if (c == '%' && has_next && pattern[i + 1] == placeholder && !filled) {
      out += value;
      filled = true;
      ++i;
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

std::string FormatPattern(std::string_view pattern, int32_t value) {
  return Fill(pattern, 'd', std::to_string(value));
}

std::string FormatPattern(std::string_view pattern, std::string_view text) {
  return Fill(pattern, 's', text);
}

}  // namespace qv
