#pragma once

#include <windows.h>

#include <string>

#include "win/common/unique_handle.h"
#include "win/graphics/gdip_owners.h"

namespace qv::win {

namespace detail {
inline HICON NoIcon() {
  return nullptr;
}
inline void DestroyIconHandle(HICON icon) {
  ::DestroyIcon(icon);
}
}  // namespace detail

using UniqueIcon = Unique<HICON, detail::DestroyIconHandle, detail::NoIcon>;

// The shell's large (32 x 32) icon for a path, from the system image list
// (which is shared and never destroyed here). A shortcut gives its target's
// icon: Wine answers a .lnk with nothing but the overlay arrow. A path that
// does not exist gets the icon of its extension. Empty when the shell has
// none.
UniqueIcon GetSystemIcon(const std::string& path);

// The icon as a new 32-bit ARGB GDI+ bitmap. A 32-bit colour bitmap with
// alpha keeps its alpha; one without alpha, one of fewer bits and an icon
// without a colour bitmap (black and white: the mask holds both halves) take
// their transparency from the mask. Empty for a null or unreadable icon.
GdipBitmapOwner IconToGdipBitmap(HICON icon);

// GetSystemIcon then IconToGdipBitmap.
GdipBitmapOwner GetShellIconBitmap(const std::string& path);

}  // namespace qv::win
