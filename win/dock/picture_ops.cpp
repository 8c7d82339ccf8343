/*
 * Makes, opens and draws the GDI+ bitmaps the dock's pictures are built from, and exposes their
 * pixels as PixelView for the in-memory scaler. Failures come back as empty owners or views rather
 * than errors, and DrawWhole ignores null arguments, so steps can be chained and the result tested
 * once.
 */
#include "win/dock/picture_ops.h"

#include <algorithm>

#include "win/graphics/gdip_geometry.h"

namespace qv::win {

using namespace Gdiplus;
using namespace Gdiplus::DllExports;

BitmapPtr BlankPicture(int width, int height) {
  GpStatus status = Ok;
  const GdipBitmapOwner blank = MakeGdip<GdipBitmapOwner>(
      status, GdipCreateBitmapFromScan0, std::max(width, 1), std::max(height, 1), 0,
      PixelFormat32bppPARGB, static_cast<BYTE*>(nullptr));
  // When GDI+ makes no bitmap, NewBlankBitmap supplies the picture instead, with the same minimum
  // of 1 x 1.
  if (!blank)
    return NewBlankBitmap(std::max(width, 1), std::max(height, 1));
  // A copy keeps the pixel format; TGdipBitmap takes images only so.
  BitmapPtr picture(new TGdipBitmap());
  picture->AssignImage(blank.get());
  return picture;
}

PixelView ViewOf(const TGdipDIB& surface) {
  PixelView view;
  if (surface.Bits() == nullptr)
    return view;
  // Make GDI finish with the section before writing to it directly.
  ::GdiFlush();
  view.Top = surface.PixelPtr(0, 0);
  view.Width = surface.Width();
  view.Height = surface.Height();
  // Counted in pixels, not bytes, and negative because the rows are stored bottom-up: on a surface
  // 100 wide, row 1 starts 100 pixels before row 0 in memory.
  view.Stride = -static_cast<std::ptrdiff_t>(surface.Width());
  return view;
}

PremultipliedPixels::PremultipliedPixels(const TGdipBitmap& picture)
    : lock_(picture.Handle(), picture.Width(), picture.Height(), ImageLockModeRead,
            PixelFormat32bppPARGB) {
  // Without a lock view_ keeps its default state, which callers see as an empty view.
  if (!lock_.Locked())
    return;
  const BitmapData& data = lock_.Data();
  view_.Top = static_cast<uint32_t*>(data.Scan0);
  view_.Width = static_cast<int>(data.Width);
  view_.Height = static_cast<int>(data.Height);
  // GDI+ gives the stride in bytes and a pixel takes 4, so 400 bytes become 100 pixels. The view
  // points into the locked memory and must not outlive lock_.
  view_.Stride = data.Stride / 4;
}

GdipGraphicsOwner OpenGraphics(const TGdipBitmap& picture) {
  if (picture.Handle() == nullptr)
    return {};
  GpStatus status = Ok;
  return MakeGdip<GdipGraphicsOwner>(status, GdipGetImageGraphicsContext,
                                     static_cast<GpImage*>(picture.Handle()));
}

GdipImageOwner Thumbnail(GpImage* image, int width, int height) {
  if (image == nullptr)
    return {};
  GpImage* thumbnail = nullptr;
  const auto w = static_cast<UINT>(std::max(width, 1));
  const auto h = static_cast<UINT>(std::max(height, 1));
  if (GdipGetImageThumbnail(image, w, h, &thumbnail, nullptr, nullptr) != Ok)
    return {};
  return GdipImageOwner(thumbnail);
}

GdipImageAttributesOwner MatrixAttributes(const ColorMatrix& matrix) {
  GpStatus status = Ok;
  auto attributes = MakeGdip<GdipImageAttributesOwner>(status, GdipCreateImageAttributes);
  if (attributes)
    GdipSetImageAttributesColorMatrix(attributes.get(), ColorAdjustTypeDefault, TRUE, &matrix,
                                      nullptr, ColorMatrixFlagsDefault);
  return attributes;
}

// Identity but for the alpha entry: with 0.5, an alpha of 200 becomes 100 and the colours stay.
ColorMatrix AlphaMatrix(float alpha) {
  ColorMatrix matrix{};
  for (int i = 0; i < 5; ++i)
    matrix.m[i][i] = 1;
  matrix.m[3][3] = alpha;
  return matrix;
}

// The colour rows stay zero, so red, green and blue all come out as 0; only alpha passes, scaled.
ColorMatrix SilhouetteMatrix(float alpha) {
  ColorMatrix matrix{};
  matrix.m[3][3] = alpha;
  matrix.m[4][4] = 1;
  return matrix;
}

void DrawWhole(GpGraphics* graphics, GpImage* image, const RECT& target,
               GpImageAttributes* attributes) {
  if (graphics == nullptr || image == nullptr)
    return;
  // The source box is given in pixels, so the image's resolution setting does not change how much
  // of it is drawn.
  const SIZE source = ImageSize(image);
  GdipDrawImageRectRectI(graphics, image, target.left, target.top, target.right - target.left,
                         target.bottom - target.top, 0, 0, source.cx, source.cy, UnitPixel,
                         attributes, nullptr, nullptr);
}

}  // namespace qv::win
