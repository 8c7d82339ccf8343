#pragma once

#include <string>

namespace qv::win {

// The file-system target of the shortcut file `linkPath`. The link's own
// path when it cannot be read or has no file-system target (a link to a
// shell place or a web address), so callers always get something to open
// or to take an icon from.
std::string ResolveShortcut(const std::string& linkPath);

// Writes a shortcut at `linkPath` that points at `target`, and nothing else
// (no arguments, working folder or icon). False when the link object cannot
// be made or the file not written.
bool CreateShortcut(const std::string& target, const std::string& linkPath);

// True when the path ends in ".lnk", ignoring letter case.
bool IsShortcutPath(const std::string& path);

}  // namespace qv::win
