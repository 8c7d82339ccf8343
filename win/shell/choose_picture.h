#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace qv::win {

struct ChoosePictureTexts {
  std::wstring FilterName;  // the one filter's name
  std::wstring Pattern;     // its pattern, "*.png"
};

// One existing file to choose: the one filter, and whether a shortcut
// chosen gives its target (the dialog's way) or itself.
struct FileChoice {
  std::wstring FilterName;
  std::wstring Pattern;
  bool FollowLinks = true;
};

// The shell's file-open dialog for one existing file, owned by `owner`,
// opening where `current` is and with its name filled in when it names a
// file. Nothing when the user cancels or the dialog can't be shown.
std::optional<std::string> ChooseFile(HWND owner, const FileChoice& choice,
                                      const std::string& current);

// The same for a picture. The shell's file-open dialog for one existing file, owned by `owner`,
// opening where `current` is and with its name filled in when it names a
// file. Nothing when the user cancels or the dialog can't be shown.
std::optional<std::string> ChoosePicture(HWND owner, const ChoosePictureTexts& texts,
                                         const std::string& current);

}  // namespace qv::win
