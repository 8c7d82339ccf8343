#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace qv::win {

// The shell's file-open dialog for the editor's path, showing all files,
// opening at `current` with its file name filled in when it has one. A
// shortcut chosen gives its file-system target, or the shortcut itself when
// it has none (a shell place, a web address), so the path is never emptied.
// Nothing when the user cancels.
std::optional<std::string> ChooseTarget(HWND owner, const std::string& current);

}  // namespace qv::win
