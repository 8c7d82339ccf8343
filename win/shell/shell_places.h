#pragma once

#include <string>
#include <string_view>

namespace qv::win {

// The shell path of special item `index` (0 My computer, 1 Trash, 2 Control
// panel); empty for any other index.
std::string_view GetSpecialItemPath(int index);

// The user's temporary folder, UTF-8, ending in a backslash, as it was the
// first time it was asked for (start-up asks first). The dock writes the
// shortcut files it drags out of the dock there.
const std::string& TempFolder();

}  // namespace qv::win
