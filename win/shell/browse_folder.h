#pragma once

#include <windows.h>

#include <string>

namespace qv::win {

struct BrowseOptions {
  bool editBox = false;
  bool includeFiles = false;
  bool allowNewFolder = true;
};

// The shell's folder picker, owned by `owner`, below `root` when that is not
// empty, starting at `path`. `path` is cleared first unless it names an
// existing folder (so also when the picker is cancelled) and receives the
// chosen folder. The program's other windows are disabled while the picker
// is up. True when a file-system folder was chosen.
bool BrowseForFolder(HWND owner, const std::string& title, const std::string& root,
                     std::string& path, const BrowseOptions& options = {});

}  // namespace qv::win
