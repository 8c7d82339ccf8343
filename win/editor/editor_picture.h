#pragma once

#include <windows.h>

#include <string>

#include "win/graphics/gdip_owners.h"

namespace qv::win {

// The editor's picture box: one picture, centred in the box and scaled
// down, keeping its proportions, when it is larger.
class TEditorPicture {
 public:
  // A file that can't be decoded leaves the picture as it was.
  void ShowFile(const std::string& path);
  // The shell's icon of the path; nothing when the shell has none.
  void ShowShellIcon(const std::string& path);
  void Draw(const DRAWITEMSTRUCT& item) const;

 private:
  GdipBitmapOwner picture_;
};

}  // namespace qv::win
