#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

namespace qv::win {

struct ChooseFilesTexts {
  std::wstring Title;
  std::wstring FilterName;  // the one filter, "*.*"
};

// The shell's file-open dialog, owned by `owner`, with several files to
// choose. Paths come back whole (no length limit) in the dialog's order;
// shortcuts come back as the .lnk files themselves. Nothing when the user
// cancels or the dialog can't be shown.
std::optional<std::vector<std::string>> ChooseFiles(HWND owner, const ChooseFilesTexts& texts);

}  // namespace qv::win
