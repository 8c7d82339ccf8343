#pragma once

#include <windows.h>

#include "core/graphics/bitmap_handle.h"
#include "win/dock/pixel_scaler.h"
#include "win/graphics/bits_lock.h"
#include "win/graphics/gdip_bitmap.h"
#include "win/graphics/gdip_dib.h"
#include "win/graphics/gdip_owners.h"

// The few GDI+ steps the dock's pictures are composed from, each with an
// owner for what it makes.
namespace qv::win {

// A transparent picture, at least 1 x 1: the item records rely on always
// having their pictures. It keeps its pixels premultiplied, so drawing it
// reads them as they are (PremultipliedPixels) instead of converting them.
BitmapPtr BlankPicture(int width, int height);

// A surface's memory, top row first.
PixelView ViewOf(const TGdipDIB& surface);

// A picture's pixels, premultiplied, readable while this object lives.
// Free for pictures made by BlankPicture; others are converted. Empty when
// the picture has no image or is locked already.
class PremultipliedPixels {
 public:
  explicit PremultipliedPixels(const TGdipBitmap& picture);

  PixelView View() const { return view_; }

 private:
  win::TBitsLock lock_;
  PixelView view_;
};

// A drawing context on the picture; empty when it has no image.
GdipGraphicsOwner OpenGraphics(const TGdipBitmap& picture);

// A smaller copy of the image, at least 1 x 1 (GDI+ would pick a size of its
// own for 0). Shrinking and stretching back is how the dock blurs.
GdipImageOwner Thumbnail(Gdiplus::GpImage* image, int width, int height);

// Image attributes carrying the matrix; empty when GDI+ refuses.
GdipImageAttributesOwner MatrixAttributes(const Gdiplus::ColorMatrix& matrix);
// Colours kept, alpha scaled.
Gdiplus::ColorMatrix AlphaMatrix(float alpha);
// Black, alpha scaled: a shadow of the picture's outline.
Gdiplus::ColorMatrix SilhouetteMatrix(float alpha);

// The whole of the image into the target box (left, top, right, bottom),
// through the attributes when given.
void DrawWhole(Gdiplus::GpGraphics* graphics, Gdiplus::GpImage* image, const RECT& target,
               Gdiplus::GpImageAttributes* attributes = nullptr);

}  // namespace qv::win
