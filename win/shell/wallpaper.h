#pragma once

#include <string>

namespace qv::win {

// Converts the picture to a BMP file at `target`. False, with `target`
// untouched, when the picture cannot be read or the file not written.
bool SavePictureAsBmp(const std::string& picture, const std::string& target);

// Makes the picture the desktop wallpaper through "Wallpaper.bmp" in the
// program folder. A picture that cannot be read leaves the BMP of an
// earlier call in place, and that one is set again.
void SetDesktopWallpaper(const std::string& picture);

}  // namespace qv::win
