#pragma once

#include <windows.h>

#include "win/graphics/gdip_dib.h"

namespace qv::win {

// The blend both dock windows are pushed with: AC_SRC_OVER, no flags,
// constant alpha 255 and AC_SRC_ALPHA, always with ULW_ALPHA and no colour
// key. The surface's own premultiplied alpha alone decides what shows.
BLENDFUNCTION DockBlend();

// Hands the surface to the layered window at the window's current place and
// size, from the surface's origin. With `dirty`, only that part is sent
// (UpdateLayeredWindowIndirect), which keeps a pointer move cheap; the
// window keeps the rest from the last push, so the first push after a
// resize must be whole. Without `dirty`, or when the indirect call is
// missing or refuses, the whole surface goes (UpdateLayeredWindow). False
// when the window would not take it.
bool CommitLayered(HWND window, const TGdipDIB& surface, const RECT* dirty);

}  // namespace qv::win
