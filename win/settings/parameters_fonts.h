#pragma once

#include <windows.h>

#include "win/common/unique_handle.h"

namespace qv::win {

namespace detail {
inline HFONT NoFont() {
  return nullptr;
}
inline void FreeFont(HFONT font) {
  ::DeleteObject(font);
}
}  // namespace detail

using UniqueFont = Unique<HFONT, detail::FreeFont, detail::NoFont>;

// The dialog's font (the system's GUI font) in another weight, size or
// with an underline.
UniqueFont DerivedFont(int weight, bool underline, int heightChange = 0);

}  // namespace qv::win
