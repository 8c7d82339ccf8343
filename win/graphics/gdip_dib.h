#pragma once

// Pixel convention: every TGdipDIB holds PREMULTIPLIED alpha. Each pixel is
// 0xAARRGGBB in memory order blue, green, red, alpha, with red, green and
// blue already scaled by alpha, because UpdateLayeredWindow with
// AC_SRC_ALPHA takes exactly that. GDI+ draws into the surface through a
// PARGB bitmap and keeps it so; the raw writes follow suit: FillPixels
// premultiplies the colour it is given, Clear writes transparent black, and
// MakeOpaque sets alpha to 255 without touching the colour bytes (for
// pixels GDI wrote with alpha 0, such as a PrintWindow capture, the colour
// bytes are already the opaque colour).
//
// Layout: the DIB section is bottom-up, so the top row of the picture is
// the last row in memory; PixelPtr(x, y) counts y from the top. BitsImage
// is UPRIGHT: it is created over the same memory starting at the top row
// with a negative stride, so code that draws it elsewhere or reads it
// through GDI+ never has to flip it.
//
// Graphics is the drawing context of BitsImage, not of DC: Windows' GDI+
// takes a device context's 32-bit DIB section for one without alpha and
// does not keep the alpha channel when it draws there. Code that draws into
// DC with GDI calls ::GdiFlush before it reads the pixels; the raw writes
// below do so themselves.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/graphics/argb.h"
#include "win/graphics/dib_surface.h"

namespace qv {

class TGdipBitmap;

// An off-screen drawing surface with its current brush, pen, font, string
// format, colour matrix (alpha and brightness of drawn images) and
// rotation. Every setter compares with the current value first and makes no
// GDI+ call when nothing changes, since paint passes set the same values
// again and again. Failed GDI+ calls are ignored; the last status is kept.
// A surface that could not be allocated is 0 x 0: raw writes skip it and
// drawing calls fail quietly.
class TGdipDIB {
 public:
  // The defaults: font "arial" 8 pt regular, black brush and pen, pen width
  // 1, alpha 255, brightness 0 with an identity colour matrix (so the first
  // SetBrightness(0) changes nothing), no rotation, text near/centre.
  explicit TGdipDIB(int width = 0, int height = 0);
  TGdipDIB(TGdipDIB&&) noexcept = default;
  TGdipDIB& operator=(TGdipDIB&&) noexcept = default;
  TGdipDIB(const TGdipDIB&) = delete;
  TGdipDIB& operator=(const TGdipDIB&) = delete;
  ~TGdipDIB() = default;

  // The same size keeps the pixels; another size starts from a new, zeroed
  // surface whose drawing context has no rotation.
  void SetSize(int width, int height);
  void FreeSurface();

  void SetFont(std::string_view name, int sizeInPoints, int style);
  void SetAlpha(uint8_t alpha);
  void SetBrightness(float scale);
  // Rotates later drawing by angle degrees about (x, y); an angle of 0 or
  // less leaves the identity transform.
  void SetRotation(int x, int y, float angle);
  void SetBrushColor(Argb color);
  void SetPen(Argb color, int width);
  void SetTextAlign(Gdiplus::StringAlignment align, Gdiplus::StringAlignment lineAlign);

  RECT BoundsRect() const { return RECT{0, 0, Width(), Height()}; }
  // The pixel in column x of row y counted from the top; null when the
  // surface is empty. Not range-checked.
  uint32_t* PixelPtr(int x, int y) const;
  int64_t DataSize() const { return int64_t{Width()} * Height() * 4; }

  // Raw writes, no blending, no GDI+.
  void Clear();
  // Rows from top to bottom - 1, each from left to right - 1. The fill stops
  // at the first row outside the surface and a row at its first column
  // outside, so a rectangle starting above or left of it writes nothing.
  void FillPixels(const RECT& rect, Argb color);
  void MakeOpaque();

  // windows.h turns the name into DrawTextW here and at every call site.
  void DrawText(const RECT& rect, std::string_view utf8);
  void CopyToDC(HDC target, const RECT& targetRect, const RECT& sourceRect) const;
  // Draws with the current alpha and brightness.
  void DrawImage(const RECT& target, Gdiplus::GpImage* image, const RECT& source);
  void DrawBitmap(const RECT& target, const TGdipBitmap& bitmap, const RECT& source);
  // The text's bounding box rounded to whole pixels (halves to even); an
  // empty text, or one that cannot be measured, gives (0, 0).
  SIZE MeasureText(std::string_view utf8);
  int TextWidth(std::string_view utf8) { return MeasureText(utf8).cx; }
  int TextHeight(std::string_view utf8) { return MeasureText(utf8).cy; }

  int Width() const { return surface_.Width(); }
  int Height() const { return surface_.Height(); }
  uint32_t* Bits() const { return surface_.Bits(); }

  // For drawing calls this class does not wrap. They belong to the surface:
  // use them, never free or replace them. Graphics, BitsImage and DC change
  // with the size.
  HDC DC() const { return surface_.DC(); }
  Gdiplus::GpGraphics* Graphics() const { return surface_.Graphics(); }
  Gdiplus::GpBitmap* BitsImage() const { return surface_.View(); }
  Gdiplus::GpSolidFill* Brush() const { return brush_.get(); }
  Gdiplus::GpPen* Pen() const { return pen_.get(); }
  Gdiplus::GpFont* Font() const { return font_.get(); }
  Gdiplus::GpStringFormat* StringFormat() const { return stringFormat_.get(); }

  Gdiplus::GpStatus LastStatus() const { return lastStatus_; }
  const std::string& FontName() const { return fontName_; }
  float FontSize() const { return fontSize_; }
  int FontStyle() const { return fontStyle_; }
  Argb BrushColor() const { return brushColor_; }
  Argb PenColor() const { return penColor_; }
  int PenWidth() const { return penWidth_; }
  uint8_t Alpha() const { return alpha_; }
  float Brightness() const { return brightness_; }
  float RotationAngle() const { return rotationAngle_; }
  int RotationX() const { return rotationX_; }
  int RotationY() const { return rotationY_; }
  Gdiplus::StringAlignment TextAlign() const { return textAlign_; }
  Gdiplus::StringAlignment TextLineAlign() const { return textLineAlign_; }

 private:
  void MakeFont();
  void ApplyColorMatrix();

  // Declared first, freed last: the drawing tools go before the surface.
  win::DibSurface surface_;
  Gdiplus::GpStatus lastStatus_ = Gdiplus::Ok;

  std::string fontName_ = "arial";
  float fontSize_ = 8;
  int fontStyle_ = 0;
  Argb brushColor_ = 0xFF000000;
  Argb penColor_ = 0xFF000000;
  int penWidth_ = 1;
  uint8_t alpha_ = 255;
  float rotationAngle_ = 0;
  float brightness_ = 0;
  int rotationX_ = 0;
  int rotationY_ = 0;
  Gdiplus::StringAlignment textAlign_ = Gdiplus::StringAlignmentNear;
  Gdiplus::StringAlignment textLineAlign_ = Gdiplus::StringAlignmentCenter;
  Gdiplus::ColorMatrix colorMatrix_{};

  win::GdipImageAttributesOwner imageAttributes_;
  win::GdipMatrixOwner matrix_;
  win::GdipStringFormatOwner stringFormat_;
  win::GdipPenOwner pen_;
  win::GdipBrushOwner brush_;
  win::GdipFontFamilyOwner fontFamily_;
  win::GdipFontOwner font_;
};

}  // namespace qv
