/*
 * Fetches the shell's icon as a GDI+ bitmap and turns it into a picture of the requested size,
 * copied when it already fits and redrawn otherwise. Owner objects free the icon and the drawing
 * context on every way out.
 */
#include "win/dock/item_image_shell.h"

#include "win/graphics/gdip_owners.h"
#include "win/shell/shell_icons.h"

namespace qv::win {

using namespace Gdiplus;
using namespace Gdiplus::DllExports;

TGdipBitmap MakeShellIconPicture(const std::string& path, int width, int height) {
  TGdipBitmap picture;
  const GdipBitmapOwner icon = GetShellIconBitmap(path);
  if (!icon)
    return picture;
  UINT iconWidth = 0;
  UINT iconHeight = 0;
  GdipGetImageWidth(icon.get(), &iconWidth);
  GdipGetImageHeight(icon.get(), &iconHeight);
  // A 32 x 32 icon for a 32 x 32 request is copied without resampling, which keeps it sharp; a 48
  // x 48 one goes on to be redrawn.
  if (static_cast<int>(iconWidth) == width && static_cast<int>(iconHeight) == height) {
    picture.CreateFromImage(icon.get());
    return picture;
  }
  picture.Create(width, height);
  GpStatus status = Ok;
  const auto graphics = picture.Handle() != nullptr
                            ? MakeGdip<GdipGraphicsOwner>(status, GdipGetImageGraphicsContext,
                                                          static_cast<GpImage*>(picture.Handle()))
                            : GdipGraphicsOwner();
  if (graphics) {
    GdipSetInterpolationMode(graphics.get(), InterpolationModeHighQualityBicubic);
    GdipDrawImageRectRectI(graphics.get(), icon.get(), 0, 0, width, height, 0, 0,
                           static_cast<INT>(iconWidth), static_cast<INT>(iconHeight), UnitPixel,
                           nullptr, nullptr, nullptr);
  }
  return picture;
}

}  // namespace qv::win
