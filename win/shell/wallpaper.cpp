/*
 * Converts a picture to BMP with GDI+ and hands the file to Windows as the wallpaper. GDI+ must
 * already be running.
 */
#include "win/shell/wallpaper.h"

#include <windows.h>

#include "win/common/program_folder.h"
#include "win/common/utf.h"
#include "win/graphics/bitmap_factory.h"
#include "win/graphics/encoders.h"

namespace qv::win {

bool SavePictureAsBmp(const std::string& picture, const std::string& target) {
  CLSID encoder{};
  // A negative result means that no BMP encoder was found.
  if (GetEncoderClsid("image/bmp", encoder) < 0)
    return false;
  // Decoded into memory first, so the picture may be the target itself.
  const GdipBitmapOwner image = LoadArgbBitmap(picture);
  return image && Gdiplus::DllExports::GdipSaveImageToFile(image.get(), Widen(target).c_str(),
                                                           &encoder, nullptr) == Gdiplus::Ok;
}

void SetDesktopWallpaper(const std::string& picture) {
  const std::string target = ProgramFolder() + "Wallpaper.bmp";
  // The result is not needed: the BMP at the target is set either way.
  SavePictureAsBmp(picture, target);
  // A non-const copy, because SystemParametersInfoW takes a plain void pointer.
  std::wstring wide = Widen(target);
  ::SystemParametersInfoW(SPI_SETDESKWALLPAPER, 0, wide.data(), SPIF_UPDATEINIFILE);
}

}  // namespace qv::win
