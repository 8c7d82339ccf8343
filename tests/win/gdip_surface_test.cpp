/*
 * Tests the drawing surface that GDI and GDI+ share: a block of 32-bit premultiplied pixels with a
 * device context, a GDI+ context and a brush on top. Tests draw by one route, such as FillPixels,
 * DrawBitmap or a flat GDI+ call, and read the outcome straight from memory through PixelPtr.
 * PixelPtr counts rows from the top although memory starts with the bottom row. The surface
 * remembers its current brush colour and rotation to skip repeated calls, so a new size has to
 * reset what it remembers.
 */
#include "win/graphics/gdip_dib.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

#include "win/graphics/gdip_bitmap.h"
#include "win/graphics/gdiplus_session.h"

namespace qv {
namespace {

using namespace Gdiplus;
using namespace Gdiplus::DllExports;

class GdipSurface : public ::testing::Test {
 protected:
  win::TGdiplusSession session_;
};

// Channel c of a pixel: 0 blue, 1 green, 2 red, 3 alpha.
int Channel(uint32_t pixel, int c) {
  // Channel 2 of 0xFF112233 is shifted down by 16 bits and masked, which leaves 0x11.
  return static_cast<int>((pixel >> (8 * c)) & 0xFF);
}

TGdipBitmap SolidBitmap(int size, Argb color) {
  TGdipBitmap bitmap;
  bitmap.Create(size, size);
  {
    // The inner scope ends the lock before the bitmap is returned. If locking fails the loop does
    // not run and the picture stays transparent.
    const TGdipBitmap::TPixels pixels(bitmap);
    for (int y = 0; pixels.Locked() && y < size; ++y)
      for (int x = 0; x < size; ++x)
        pixels.Row(y)[x] = color;
  }
  return bitmap;
}

// The surface as rows of text, top row first: '#' for a pixel that is not
// transparent black, '.' for one that is.
std::vector<std::string> Picture(const TGdipDIB& dib) {
  std::vector<std::string> rows;
  for (int y = 0; y < dib.Height(); ++y) {
    std::string row;
    for (int x = 0; x < dib.Width(); ++x)
      row += *dib.PixelPtr(x, y) != 0 ? '#' : '.';
    rows.push_back(row);
  }
  return rows;
}

TEST_F(GdipSurface, DrawnImagesTakeTheSurfaceAlphaPremultiplied) {
  TGdipDIB dib(8, 8);
  const TGdipBitmap red = SolidBitmap(4, 0xFFFF0000);
  dib.SetAlpha(128);
  // Source and target are both 4 x 4, so no scaling blurs the edges that are checked below.
  dib.DrawBitmap(RECT{2, 2, 6, 6}, red, red.BoundsRect());
  const uint32_t pixel = *dib.PixelPtr(3, 3);
  EXPECT_NEAR(Channel(pixel, 3), 128, 1);
  // Opaque red at alpha 128 is stored as 255 x 128 / 255 = 128 in the red byte.
  EXPECT_NEAR(Channel(pixel, 2), 128, 1) << "red is stored multiplied by alpha";
  EXPECT_EQ(Channel(pixel, 1), 0);
  EXPECT_EQ(*dib.PixelPtr(1, 3), 0u) << "nothing outside the target";
}

TEST_F(GdipSurface, BrightnessScalesColourNotAlpha) {
  TGdipDIB dib(4, 4);
  const TGdipBitmap picture = SolidBitmap(4, RgbToArgb(200, 100, 50));
  // Halves the colours, 200, 100, 50 to 100, 50, 25, and leaves alpha at 255.
  dib.SetBrightness(0.5f);
  dib.DrawBitmap(dib.BoundsRect(), picture, picture.BoundsRect());
  const uint32_t pixel = *dib.PixelPtr(2, 2);
  EXPECT_EQ(Channel(pixel, 3), 255);
  EXPECT_NEAR(Channel(pixel, 2), 100, 1);
  EXPECT_NEAR(Channel(pixel, 1), 50, 1);
  EXPECT_NEAR(Channel(pixel, 0), 25, 1);
}

TEST_F(GdipSurface, RowsCountFromTheTopWhichIsTheLastRowInMemory) {
  TGdipDIB dib(5, 3);
  // Row y starts at (height - 1 - y) x width: the top row of a 5 x 3 surface begins at pixel 10,
  // and the last pixel of the bottom row is number 4.
  EXPECT_EQ(dib.PixelPtr(0, 0), dib.Bits() + 2 * 5);
  EXPECT_EQ(dib.PixelPtr(4, 2), dib.Bits() + 4);

  // GDI+ draws through the upright view: its top row is PixelPtr's row 0.
  dib.SetBrushColor(0xFF00FF00);
  GdipFillRectangleI(dib.Graphics(), dib.Brush(), 1, 0, 2, 1);
  EXPECT_EQ(Picture(dib), (std::vector<std::string>{".##..", ".....", "....."}));
  EXPECT_EQ(*dib.PixelPtr(1, 0), 0xFF00FF00u);

  // And reading through BitsImage needs no flip either.
  dib.FillPixels(RECT{0, 2, 1, 3}, 0xFF0000FF);
  ARGB seen = 0;
  // Column 0 of row 2, the bottom row, was just filled in memory; the image view finds it at the
  // same coordinates.
  GdipBitmapGetPixel(dib.BitsImage(), 0, 2, &seen);
  EXPECT_EQ(seen, 0xFF0000FFu);
}

TEST_F(GdipSurface, RawFillAndGdipFillStoreTheSamePixel) {
  // The colours cover half and quarter alpha, an opaque one, and white with alpha 0, which must be
  // stored as 0 since premultiplying wipes its colour.
  for (Argb color : {0x80FF0000u, 0x40336699u, 0xFF123456u, 0x00FFFFFFu}) {
    TGdipDIB dib(2, 1);
    dib.FillPixels(RECT{0, 0, 1, 1}, color);
    dib.SetBrushColor(color);
    GdipFillRectangleI(dib.Graphics(), dib.Brush(), 1, 0, 1, 1);
    const uint32_t raw = *dib.PixelPtr(0, 0);
    const uint32_t drawn = *dib.PixelPtr(1, 0);
    for (int c = 0; c < 4; ++c)
      EXPECT_NEAR(Channel(raw, c), Channel(drawn, c), 1) << std::hex << color;
    EXPECT_EQ(raw, PremultiplyArgb(color));
  }
}

struct FillCase {
  const char* name;
  RECT rect;
  std::vector<std::string> picture;
};

TEST_F(GdipSurface, FillPixelsClipsAsItWalks) {
  // A rectangle that ends beyond the right or bottom edge is cut there, but one whose left or top
  // lies outside the surface fills nothing, even where it overlaps. So {0, -1, 2, 2} leaves the
  // surface empty, while {2, 1, 9, 9} fills columns 2 and 3 of rows 1 and 2.
  const FillCase cases[] = {
      {"inside", {1, 1, 3, 2}, {"....", ".##.", "...."}},
      {"starts above", {0, -1, 2, 2}, {"....", "....", "...."}},
      {"starts left", {-1, 0, 2, 3}, {"....", "....", "...."}},
      {"starts below", {0, 3, 2, 5}, {"....", "....", "...."}},
      {"starts right", {4, 0, 6, 2}, {"....", "....", "...."}},
      {"past right and bottom", {2, 1, 9, 9}, {"....", "..##", "..##"}},
      {"whole and more", {0, 0, 99, 99}, {"####", "####", "####"}},
      {"empty height", {1, 2, 3, 2}, {"....", "....", "...."}},
      {"inverted", {1, 2, 3, 0}, {"....", "....", "...."}},
      {"empty width", {2, 0, 2, 3}, {"....", "....", "...."}},
  };
  for (const FillCase& c : cases) {
    TGdipDIB dib(4, 3);
    dib.FillPixels(c.rect, 0xFFFFFFFF);
    EXPECT_EQ(Picture(dib), c.picture) << c.name;
  }
}

TEST_F(GdipSurface, MakeOpaqueRaisesAlphaAndKeepsColourBytes) {
  TGdipDIB dib(3, 1);
  *dib.PixelPtr(0, 0) = 0x00123456;  // as GDI leaves a captured window
  *dib.PixelPtr(1, 0) = 0x80400000;
  // Sets the alpha byte and does not rescale the colour: 0x80400000 becomes 0xFF400000, although
  // its red was stored at half strength. An untouched pixel turns opaque black.
  dib.MakeOpaque();
  EXPECT_EQ(*dib.PixelPtr(0, 0), 0xFF123456u);
  EXPECT_EQ(*dib.PixelPtr(1, 0), 0xFF400000u);
  EXPECT_EQ(*dib.PixelPtr(2, 0), 0xFF000000u);
}

TEST_F(GdipSurface, SetSizeKeepsPixelsOnlyForTheSameSize) {
  TGdipDIB dib(4, 4);
  dib.FillPixels(dib.BoundsRect(), 0xFFFFFFFF);
  uint32_t* const before = dib.Bits();
  dib.SetSize(4, 4);
  // The same pointer shows that asking for the current size allocates nothing.
  EXPECT_EQ(dib.Bits(), before);
  EXPECT_EQ(*dib.PixelPtr(3, 3), 0xFFFFFFFFu);

  dib.SetSize(6, 2);
  EXPECT_EQ(dib.Width(), 6);
  EXPECT_EQ(dib.Height(), 2);
  // 6 x 2 pixels of 4 bytes each.
  EXPECT_EQ(dib.DataSize(), 48);
  EXPECT_EQ(Picture(dib), (std::vector<std::string>{"......", "......"}));

  dib.FillPixels(dib.BoundsRect(), 0xFFFFFFFF);
  dib.Clear();
  EXPECT_EQ(Picture(dib), (std::vector<std::string>{"......", "......"}));
}

TEST_F(GdipSurface, SizesThatCannotBeAllocatedLeaveAnEmptySurface) {
  // Past 2 GiB of pixels: 30000 x 20000 x 4 turns negative in 32-bit
  // arithmetic, 65536 x 16385 x 4 wraps to 256 KiB.
  const SIZE sizes[] = {{0, 0}, {-3, 4}, {4, 0}, {30000, 20000}, {65536, 16385}, {INT_MAX, 2}};
  for (const SIZE& size : sizes) {
    // Starts with a working 8 x 8 surface, which the failed resize must give up completely.
    TGdipDIB dib(8, 8);
    dib.SetSize(size.cx, size.cy);
    EXPECT_EQ(dib.Width(), 0) << size.cx << "x" << size.cy;
    EXPECT_EQ(dib.Height(), 0);
    EXPECT_EQ(dib.Bits(), nullptr);
    EXPECT_EQ(dib.PixelPtr(0, 0), nullptr);
    EXPECT_EQ(dib.Graphics(), nullptr);
    // With no memory or context behind them, these calls have to do nothing instead of reaching
    // through a null pointer.
    dib.Clear();
    dib.FillPixels(RECT{0, 0, 4, 4}, 0xFFFFFFFF);
    dib.MakeOpaque();
    dib.DrawText(RECT{0, 0, 4, 4}, "x");
    EXPECT_EQ(dib.MeasureText("x").cx, 0);
  }
}

// Where the world transform sends a point.
POINT Transformed(const TGdipDIB& dib, float x, float y) {
  GpMatrix* matrix = nullptr;
  GdipCreateMatrix(&matrix);
  GdipGetWorldTransform(dib.Graphics(), matrix);
  GpPointF point(x, y);
  GdipTransformMatrixPoints(matrix, &point, 1);
  GdipDeleteMatrix(matrix);
  // Rounds because the sine and cosine of a right angle are not exact in float, so a coordinate
  // may come out just beside the whole number.
  return POINT{std::lround(point.X), std::lround(point.Y)};
}

TEST_F(GdipSurface, RotationTurnsAboutItsCentreAndOnlyForPositiveAngles) {
  struct Case {
    float angle;
    POINT expected;  // where (20, 10) goes
  } const cases[] = {{90, {10, 20}}, {180, {0, 10}}, {0, {20, 10}}, {-30, {20, 10}}};
  for (const Case& c : cases) {
    TGdipDIB dib(20, 20);
    // Without an earlier rotation, the cases 0 and -30 would pass even if SetRotation ignored them
    // and failed to clear the old transform.
    dib.SetRotation(10, 10, 45);  // a different rotation first
    dib.SetRotation(10, 10, c.angle);
    const POINT p = Transformed(dib, 20, 10);
    EXPECT_EQ(p.x, c.expected.x) << c.angle;
    EXPECT_EQ(p.y, c.expected.y) << c.angle;
    const POINT centre = Transformed(dib, 10, 10);
    EXPECT_EQ(centre.x, 10);
    EXPECT_EQ(centre.y, 10);
  }
}

TEST_F(GdipSurface, SettersMakeNoCallForTheCurrentValue) {
  TGdipDIB dib(20, 20);
  dib.SetRotation(10, 10, 90);
  // Undoes the rotation behind the surface's back. If the next call reached GDI+, (11, 10) would
  // go to (10, 11); x staying 11 proves it was skipped.
  GdipResetWorldTransform(dib.Graphics());
  dib.SetRotation(10, 10, 90);
  EXPECT_EQ(Transformed(dib, 11, 10).x, 11) << "the same rotation is not applied again";

  dib.SetBrushColor(0xFF112233);
  // The same trick for the brush: the colour set past the surface survives because the surface
  // believes its own is still in place.
  GdipSetSolidFillColor(dib.Brush(), 0xFF445566);
  dib.SetBrushColor(0xFF112233);
  ARGB color = 0;
  GdipGetSolidFillColor(dib.Brush(), &color);
  EXPECT_EQ(color, 0xFF445566u);
}

TEST_F(GdipSurface, ANewSizeStartsWithoutRotation) {
  TGdipDIB dib(20, 20);
  dib.SetRotation(10, 10, 90);
  dib.SetSize(30, 30);
  EXPECT_EQ(dib.RotationAngle(), 0);
  // The same rotation as before the resize. Had the old one still been remembered, this call would
  // be skipped and the new context left unrotated, with y at 10 instead of 11.
  dib.SetRotation(10, 10, 90);
  EXPECT_EQ(Transformed(dib, 11, 10).y, 11) << "the rotation reaches the new context";
}

TEST_F(GdipSurface, MeasuresTextInWholePixels) {
  TGdipDIB dib(100, 40);
  EXPECT_EQ(dib.MeasureText("").cx, 0);
  EXPECT_EQ(dib.MeasureText("").cy, 0);
  const SIZE one = dib.MeasureText("W");
  EXPECT_GT(one.cx, 0);
  EXPECT_GT(one.cy, 0);
  EXPECT_GT(dib.TextWidth("WWW"), one.cx);
  // Height depends on the font, not on how many letters stand in the line.
  EXPECT_EQ(dib.TextHeight("WWW"), one.cy);
  dib.SetFont("arial", 16, 0);
  EXPECT_GT(dib.TextHeight("W"), one.cy);
}

TEST_F(GdipSurface, TextAndTranslucentDrawingStayPremultiplied) {
  TGdipDIB dib(60, 20);
  dib.SetBrushColor(0xFFFFFFFF);
  dib.DrawText(dib.BoundsRect(), "Hallo \xC3\xA9");
  // Premultiplied, this colour has 0x60 in both red and alpha, the highest value a colour byte may
  // have.
  dib.SetBrushColor(0x60FF8040);
  GdipFillEllipseI(dib.Graphics(), dib.Brush(), 30, 2, 25, 16);
  int covered = 0;
  for (int y = 0; y < dib.Height(); ++y) {
    for (int x = 0; x < dib.Width(); ++x) {
      const uint32_t p = *dib.PixelPtr(x, y);
      if (p != 0)
        ++covered;
      // In premultiplied storage no colour byte can exceed alpha. Text smoothing that writes
      // colour without matching alpha would break this at the edges of the letters.
      for (int c = 0; c < 3; ++c)
        ASSERT_LE(Channel(p, c), Channel(p, 3)) << x << "," << y;
    }
  }
  // Keeps a surface on which nothing was drawn from passing, since blank pixels meet the rule
  // above.
  EXPECT_GT(covered, 50);
}

TEST_F(GdipSurface, CopiesToAnotherDeviceContext) {
  TGdipDIB source(4, 4);
  TGdipDIB target(8, 8);
  source.FillPixels(RECT{0, 0, 4, 1}, 0xFFFF0000);
  // The red top row of the source lands in row 2 of the target, columns 2 to 5. GDI may hold
  // drawing back in a batch, so it is flushed before the pixels are read directly from memory.
  source.CopyToDC(target.DC(), RECT{2, 2, 6, 6}, source.BoundsRect());
  ::GdiFlush();
  EXPECT_EQ(*target.PixelPtr(2, 2), 0xFFFF0000u);
  EXPECT_EQ(*target.PixelPtr(5, 2), 0xFFFF0000u);
  EXPECT_EQ(*target.PixelPtr(2, 3), 0u);
  EXPECT_EQ(*target.PixelPtr(1, 2), 0u);
}

TEST_F(GdipSurface, MovingHandsOverTheSurface) {
  TGdipDIB first(3, 2);
  first.FillPixels(first.BoundsRect(), 0xFFFFFFFF);
  TGdipDIB second(std::move(first));
  EXPECT_EQ(first.Width(), 0);
  EXPECT_EQ(second.Width(), 3);
  EXPECT_EQ(*second.PixelPtr(2, 1), 0xFFFFFFFFu);
  TGdipDIB third(5, 5);
  // The target already owns a 5 x 5 surface, which the move has to replace.
  third = std::move(second);
  EXPECT_EQ(third.Height(), 2);
  third.SetBrushColor(0xFF0000FF);
  // Drawing after two moves shows that the context and brush came along and still belong to the
  // moved pixels.
  EXPECT_EQ(GdipFillRectangleI(third.Graphics(), third.Brush(), 0, 0, 1, 1), Ok);
  EXPECT_EQ(*third.PixelPtr(0, 0), 0xFF0000FFu);
}

}  // namespace
}  // namespace qv
