/*
 * Holds one GDI+ bitmap and paints it into an owner-drawn control. The two Show methods only swap
 * the bitmap; neither repaints, so the change is seen at the next Draw.
 */
#include "win/editor/editor_picture.h"

#include <algorithm>

#include "win/common/utf.h"
#include "win/shell/shell_icons.h"

namespace qv::win {

using namespace Gdiplus::DllExports;

void TEditorPicture::ShowFile(const std::string& path) {
  Gdiplus::GpBitmap* bitmap = nullptr;
  // GDI+ keeps the file open as long as this bitmap lives, so it is let go when another picture
  // replaces it.
  if (GdipCreateBitmapFromFile(Widen(path).c_str(), &bitmap) != Gdiplus::Ok || bitmap == nullptr)
    return;
  picture_.reset(bitmap);
}

void TEditorPicture::ShowShellIcon(const std::string& path) {
  picture_ = GetShellIconBitmap(path);
}

void TEditorPicture::Draw(const DRAWITEMSTRUCT& item) const {
  ::FillRect(item.hDC, &item.rcItem, ::GetSysColorBrush(COLOR_BTNFACE));
  if (!picture_)
    return;
  UINT width = 0;
  UINT height = 0;
  GdipGetImageWidth(picture_.get(), &width);
  GdipGetImageHeight(picture_.get(), &height);
  if (width == 0 || height == 0)
    return;
  const int boxWidth = item.rcItem.right - item.rcItem.left;
  const int boxHeight = item.rcItem.bottom - item.rcItem.top;
  // The 1.0 stops small pictures from being enlarged. A 400 x 200 picture in a 100 x 100 box gets
  // min(1, 0.25, 0.5) = 0.25 and is drawn 100 x 50, 25 pixels below the box's top.
  const double scale = std::min(
      {1.0, static_cast<double>(boxWidth) / width, static_cast<double>(boxHeight) / height});
  const int drawnWidth = static_cast<int>(width * scale);
  const int drawnHeight = static_cast<int>(height * scale);
  Gdiplus::GpGraphics* raw = nullptr;
  if (GdipCreateFromHDC(item.hDC, &raw) != Gdiplus::Ok)
    return;
  const GdipOwner<Gdiplus::GpGraphics, detail::DeleteGraphics> graphics(raw);
  GdipSetInterpolationMode(raw, Gdiplus::InterpolationModeHighQualityBicubic);
  GdipDrawImageRectI(raw, picture_.get(), item.rcItem.left + (boxWidth - drawnWidth) / 2,
                     item.rcItem.top + (boxHeight - drawnHeight) / 2, drawnWidth, drawnHeight);
}

}  // namespace qv::win
