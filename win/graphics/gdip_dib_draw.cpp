// Drawing through GDI+ and GDI, and text measurement.
#include <string>

#include "win/common/utf.h"
#include "win/graphics/gdip_bitmap.h"
#include "win/graphics/gdip_dib.h"
#include "win/graphics/gdip_geometry.h"

namespace qv {

using namespace Gdiplus;
using namespace Gdiplus::DllExports;

// GDI+ gets the length in UTF-16 units, counted after widening, not the byte count of utf8.
void TGdipDIB::DrawText(const RECT& rect, std::string_view utf8) {
  const std::wstring text = win::Widen(utf8);
  const RectF layout = RectToRectF(rect);
  lastStatus_ = GdipDrawString(Graphics(), text.c_str(), static_cast<INT>(text.size()), Font(),
                               &layout, StringFormat(), Brush());
}

// Pixels are stretched when the two rectangles differ in size. SRCCOPY replaces the target's
// pixels without blending by alpha, and lastStatus_ is left alone because this is plain GDI.
void TGdipDIB::CopyToDC(HDC target, const RECT& targetRect, const RECT& sourceRect) const {
  ::StretchBlt(target, targetRect.left, targetRect.top, targetRect.right - targetRect.left,
               targetRect.bottom - targetRect.top, DC(), sourceRect.left, sourceRect.top,
               sourceRect.right - sourceRect.left, sourceRect.bottom - sourceRect.top, SRCCOPY);
}

void TGdipDIB::DrawImage(const RECT& target, GpImage* image, const RECT& source) {
  const RectF t = RectToRectF(target);
  const RectF s = RectToRectF(source);
  // The image attributes carry the current alpha and brightness into the call. The source
  // rectangle is in image pixels, so a 64 x 64 source drawn to left 10, right 42 comes out 32
  // wide.
  lastStatus_ =
      GdipDrawImageRectRect(Graphics(), image, t.X, t.Y, t.Width, t.Height, s.X, s.Y, s.Width,
                            s.Height, UnitPixel, imageAttributes_.get(), nullptr, nullptr);
}

void TGdipDIB::DrawBitmap(const RECT& target, const TGdipBitmap& bitmap, const RECT& source) {
  DrawImage(target, bitmap.Handle(), source);
}

SIZE TGdipDIB::MeasureText(std::string_view utf8) {
  // Returns before any GDI+ call, so lastStatus_ keeps its earlier value.
  if (utf8.empty())
    return SIZE{0, 0};
  const std::wstring text = win::Widen(utf8);
  // A zero width and height set no limit, so the text is measured without wrapping.
  const RectF layout(0, 0, 0, 0);
  RectF box(0, 0, 0, 0);
  lastStatus_ = GdipMeasureString(Graphics(), text.c_str(), static_cast<INT>(text.size()), Font(),
                                  &layout, StringFormat(), &box, nullptr, nullptr);
  if (lastStatus_ != Ok)
    return SIZE{0, 0};
  return SIZE{RoundHalfEven(box.Width), RoundHalfEven(box.Height)};
}

}  // namespace qv
