#pragma once

#include <string>

#include "win/graphics/gdip_bitmap.h"

namespace qv::win {

// The shell's icon for `path` (a shortcut gives its target's) as a
// width x height picture, stretched when the shell's icon has another size.
// Empty (0 x 0) when the shell has no icon for it. It asks the shell, which
// can take milliseconds per file, so it runs on the icon worker's thread;
// the item shows a placeholder of the same size until then.
TGdipBitmap MakeShellIconPicture(const std::string& path, int width, int height);

}  // namespace qv::win
