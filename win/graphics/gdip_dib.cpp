/*
 * Keeps a drawing surface together with the GDI+ tools used on it. The constructor makes the
 * tools, which outlast size changes, while SetSize replaces the surface. Most setters compare the
 * request with a recorded value and return when it is the same, so a record and its GDI+ object
 * must be changed together. lastStatus_ holds only the latest result: a later success hides an
 * earlier failure.
 */
#include "win/graphics/gdip_dib.h"

#include "win/common/utf.h"

namespace qv {

using namespace Gdiplus;
using namespace Gdiplus::DllExports;
using win::MakeGdip;

TGdipDIB::TGdipDIB(int width, int height) {
  // Ones on the diagonal leave the channels at their own values; SetAlpha and SetBrightness each
  // change their own entries, so their effects combine.
  for (int i = 0; i < 5; ++i)
    colorMatrix_.m[i][i] = 1;
  brush_ = MakeGdip<win::GdipBrushOwner>(lastStatus_, GdipCreateSolidFill, brushColor_);
  pen_ = MakeGdip<win::GdipPenOwner>(lastStatus_, GdipCreatePen1, penColor_,
                                     static_cast<REAL>(penWidth_), UnitPixel);
  stringFormat_ =
      MakeGdip<win::GdipStringFormatOwner>(lastStatus_, GdipCreateStringFormat, 0, LANGID{0});
  MakeFont();
  imageAttributes_ =
      MakeGdip<win::GdipImageAttributesOwner>(lastStatus_, GdipCreateImageAttributes);
  matrix_ = MakeGdip<win::GdipMatrixOwner>(lastStatus_, GdipCreateMatrix);
  lastStatus_ = GdipSetStringFormatAlign(stringFormat_.get(), textAlign_);
  lastStatus_ = GdipSetStringFormatLineAlign(stringFormat_.get(), textLineAlign_);
  SetSize(width, height);
}

void TGdipDIB::SetSize(int width, int height) {
  if (width == Width() && height == Height())
    return;
  // Freed first so that the old and new pixel blocks are not in memory together.
  FreeSurface();
  surface_ = win::DibSurface::Create(width, height, lastStatus_);
  // A new drawing context has no world transform; the record says so too,
  // so that setting a rotation again is not taken for a repeat.
  rotationAngle_ = 0;
  rotationX_ = 0;
  rotationY_ = 0;
}

void TGdipDIB::FreeSurface() {
  surface_ = win::DibSurface();
}

void TGdipDIB::MakeFont() {
  // The font goes before the family it was made from. If the family can't be made, lastStatus_
  // still ends with the result of the font call.
  font_.reset();
  fontFamily_ = MakeGdip<win::GdipFontFamilyOwner>(lastStatus_, GdipCreateFontFamilyFromName,
                                                   win::Widen(fontName_).c_str(), nullptr);
  font_ = MakeGdip<win::GdipFontOwner>(lastStatus_, GdipCreateFont, fontFamily_.get(), fontSize_,
                                       fontStyle_, UnitPoint);
}

void TGdipDIB::SetFont(std::string_view name, int sizeInPoints, int style) {
  const auto size = static_cast<float>(sizeInPoints);
  if (name == fontName_ && size == fontSize_ && style == fontStyle_)
    return;
  fontName_ = name;
  fontSize_ = size;
  fontStyle_ = style;
  MakeFont();
}

void TGdipDIB::ApplyColorMatrix() {
  lastStatus_ =
      GdipSetImageAttributesColorMatrix(imageAttributes_.get(), ColorAdjustTypeDefault, TRUE,
                                        &colorMatrix_, nullptr, ColorMatrixFlagsDefault);
}

void TGdipDIB::SetAlpha(uint8_t alpha) {
  if (alpha == alpha_)
    return;
  alpha_ = alpha;
  // Scales the alpha an image already has: with 128 the factor is about 0.5, so a pixel of alpha
  // 200 is drawn with about 100.
  colorMatrix_.m[3][3] = static_cast<REAL>(alpha) / 255.0f;
  ApplyColorMatrix();
}

void TGdipDIB::SetBrightness(float scale) {
  if (scale == brightness_)
    return;
  brightness_ = scale;
  // Entries 0 to 2 are red, green and blue; alpha at 3 is left to SetAlpha.
  for (int i = 0; i < 3; ++i)
    colorMatrix_.m[i][i] = scale;
  ApplyColorMatrix();
}

void TGdipDIB::SetRotation(int x, int y, float angle) {
  if (angle == rotationAngle_ && x == rotationX_ && y == rotationY_)
    return;
  rotationAngle_ = angle;
  rotationX_ = x;
  rotationY_ = y;
  GpGraphics* graphics = Graphics();
  GpMatrix* matrix = matrix_.get();
  lastStatus_ = GdipResetWorldTransform(graphics);
  lastStatus_ = GdipSetMatrixElements(matrix, 1, 0, 0, 1, 0, 0);
  // Zero and negative angles only clear the rotation: -90 gives none, while 270 gives that turn.
  if (angle <= 0)
    return;
  const auto fx = static_cast<REAL>(x);
  const auto fy = static_cast<REAL>(y);
  // Prepended steps act on a point in reverse order: the centre moves to the origin, the point
  // turns, the centre moves back. With centre (50, 50) and 90 degrees, (60, 50) becomes (10, 0),
  // then (0, 10), then (50, 60).
  lastStatus_ = GdipTranslateMatrix(matrix, fx, fy, MatrixOrderPrepend);
  lastStatus_ = GdipRotateMatrix(matrix, angle, MatrixOrderPrepend);
  lastStatus_ = GdipTranslateMatrix(matrix, -fx, -fy, MatrixOrderPrepend);
  lastStatus_ = GdipSetWorldTransform(graphics, matrix);
}

void TGdipDIB::SetBrushColor(Argb color) {
  if (color == brushColor_)
    return;
  brushColor_ = color;
  lastStatus_ = GdipSetSolidFillColor(brush_.get(), color);
}

void TGdipDIB::SetPen(Argb color, int width) {
  if (color == penColor_ && width == penWidth_)
    return;
  penColor_ = color;
  penWidth_ = width;
  lastStatus_ = GdipSetPenColor(pen_.get(), color);
  lastStatus_ = GdipSetPenWidth(pen_.get(), static_cast<REAL>(width));
}

// For horizontal text, `align` places it between left and right, and `lineAlign` between top and
// bottom.
void TGdipDIB::SetTextAlign(StringAlignment align, StringAlignment lineAlign) {
  if (align == textAlign_ && lineAlign == textLineAlign_)
    return;
  textAlign_ = align;
  textLineAlign_ = lineAlign;
  lastStatus_ = GdipSetStringFormatAlign(stringFormat_.get(), align);
  lastStatus_ = GdipSetStringFormatLineAlign(stringFormat_.get(), lineAlign);
}

}  // namespace qv
