#include "win/tasks/same_path.h"

#include <windows.h>

#include <algorithm>

#include "core/text/ascii_case.h"
#include "win/common/utf.h"

namespace qv::win {
namespace {

bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

bool SamePathIgnoringCase(std::string_view a, std::string_view b) {
  // Most paths are ASCII, and a poll compares many: those need no widening.
  if (IsAscii(a) && IsAscii(b))
    return EqualsIgnoringAsciiCase(a, b);
  const std::wstring wa = Widen(a);
  const std::wstring wb = Widen(b);
  return ::CompareStringOrdinal(wa.c_str(), static_cast<int>(wa.size()), wb.c_str(),
                                static_cast<int>(wb.size()), TRUE) == CSTR_EQUAL;
}

}  // namespace qv::win
