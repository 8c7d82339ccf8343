#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace qv::win {

struct ChoosePictureTexts {
  std::wstring FilterName;  // the one filter's name
  std::wstring Pattern;     // its pattern, "*.png"
};

// The shell's file-open dialog for one existing file, owned by `owner`,
// opening where `current` is and with its name filled in when it names a
// file. Nothing when the user cancels or the dialog can't be shown.
std::optional<std::string> ChoosePicture(HWND owner, const ChoosePictureTexts& texts,
                                         const std::string& current);

}  // namespace qv::win
