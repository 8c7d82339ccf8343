/*
 * Paints a popup menu into a 32-bit surface with the flat GDI+ API. PaintMenuPanel comes first: it
 * sizes and clears the surface, then lays down the shadow and the panel over it. PaintMenuRow then
 * replaces one entry's rectangle and can be repeated for a single row without repainting the
 * panel. Colours follow the look's fade step, and GDI+ objects sit in owners that free them on
 * every return path.
 */
#include "win/menu/popup_painter.h"

#include <algorithm>
#include <array>

#include "win/graphics/gdip_owners.h"

namespace qv::win {
namespace {

using namespace Gdiplus::DllExports;
using Gdiplus::GpStatus;

// A gradient brush is freed by GdipDeleteBrush like other brushes; the wrapper gives GdipOwner a
// deleter that takes the gradient's own pointer type.
void DeleteLineBrush(Gdiplus::GpLineGradient* brush) {
  GdipDeleteBrush(brush);
}
using GdipLineBrushOwner = GdipOwner<Gdiplus::GpLineGradient, DeleteLineBrush>;

constexpr float kShadowAlpha = 0.45f;

// The panel outline as one path: the rounded body, then on a root list the
// triangle as a second closed figure.
GdipPathOwner PanelPath(const MenuPanelShape& s) {
  GpStatus status = Gdiplus::Ok;
  GdipPathOwner path = MakeGdip<GdipPathOwner>(status, GdipCreatePath, Gdiplus::FillModeAlternate);
  if (!path)
    return path;
  const int d = s.ArcSize;
  // Angles run clockwise from the right-hand side, so 180 starts the top-left corner, 270 the
  // top-right, 0 the bottom-right and 90 the bottom-left. ArcCorners must keep that order, because
  // GDI+ joins each arc to the one before with a straight line.
  const float starts[4] = {180, 270, 0, 90};
  for (size_t i = 0; i < s.ArcCorners.size(); ++i)
    GdipAddPathArcI(path.get(), s.ArcCorners[i].X, s.ArcCorners[i].Y, d, d, starts[i], 90);
  GdipClosePathFigure(path.get());
  if (s.HasTriangle) {
    // In alternate fill mode an area inside both figures stays unfilled, so a triangle that
    // overlapped the body would cut a hole in it.
    GdipStartPathFigure(path.get());
    std::array<Gdiplus::Point, 3> points{};
    for (size_t i = 0; i < points.size(); ++i)
      points[i] = Gdiplus::Point(s.Triangle[i].X, s.Triangle[i].Y);
    GdipAddPathPolygonI(path.get(), points.data(), static_cast<INT>(points.size()));
  }
  return path;
}

void FillPath(Gdiplus::GpGraphics* graphics, Gdiplus::GpPath* path, Argb colour) {
  GpStatus status = Gdiplus::Ok;
  GdipBrushOwner brush = MakeGdip<GdipBrushOwner>(status, GdipCreateSolidFill, colour);
  if (brush)
    GdipFillPath(graphics, brush.get(), path);
}

// The panel filled into a bitmap of its own, shrunk to a quarter and
// stretched back over the whole surface in black at 45 % of its alpha.
void PaintShadow(TGdipDIB& surface, const MenuPanelShape& shape, Gdiplus::GpPath* path, Argb fill) {
  const int w = shape.Inner.Width;
  const int h = shape.Inner.Height;
  // Below 4 pixels the integer division for the quarter size would give 0. A panel of 200 x 90
  // shrinks to 50 x 22.
  if (w < 4 || h < 4)
    return;
  GpStatus status = Gdiplus::Ok;
  GdipBitmapOwner panel = MakeGdip<GdipBitmapOwner>(status, GdipCreateBitmapFromScan0, w, h, 0,
                                                    PixelFormat32bppPARGB, nullptr);
  if (!panel)
    return;
  {
    // The drawing context lives only in this block, so it is released before the bitmap is read as
    // an image.
    GdipGraphicsOwner g;
    Gdiplus::GpGraphics* raw = nullptr;
    if (GdipGetImageGraphicsContext(panel.get(), &raw) != Gdiplus::Ok)
      return;
    g.reset(raw);
    GdipSetSmoothingMode(g.get(), Gdiplus::SmoothingModeAntiAlias);
    FillPath(g.get(), path, fill);
  }
  Gdiplus::GpImage* rawThumb = nullptr;
  GdipGetImageThumbnail(panel.get(), static_cast<UINT>(w / 4), static_cast<UINT>(h / 4), &rawThumb,
                        nullptr, nullptr);
  GdipImageOwner thumb(rawThumb);
  // Without a thumbnail the full-size panel is stretched instead, which gives a sharper shadow.
  // The source size is read back from whichever image is used.
  Gdiplus::GpImage* source = thumb ? thumb.get() : panel.get();
  UINT sw = 0;
  UINT sh = 0;
  GdipGetImageWidth(source, &sw);
  GdipGetImageHeight(source, &sh);

  // The matrix starts as zeros, so red, green and blue come out as 0 whatever the fill colour.
  // Only alpha is carried over, scaled: 200 becomes 90.
  Gdiplus::ColorMatrix matrix{};
  matrix.m[3][3] = kShadowAlpha;
  matrix.m[4][4] = 1;
  GdipImageAttributesOwner attributes =
      MakeGdip<GdipImageAttributesOwner>(status, GdipCreateImageAttributes);
  GdipSetImageAttributesColorMatrix(attributes.get(), Gdiplus::ColorAdjustTypeDefault, TRUE,
                                    &matrix, nullptr, Gdiplus::ColorMatrixFlagsDefault);
  GdipDrawImageRectRectI(surface.Graphics(), source, 0, 0, surface.Width(), surface.Height(), 0, 0,
                         static_cast<INT>(sw), static_cast<INT>(sh), Gdiplus::UnitPixel,
                         attributes.get(), nullptr, nullptr);
}

void FillRect(TGdipDIB& surface, const Rect& r, Argb colour) {
  GpStatus status = Gdiplus::Ok;
  GdipBrushOwner brush = MakeGdip<GdipBrushOwner>(status, GdipCreateSolidFill, colour);
  if (brush)
    GdipFillRectangleI(surface.Graphics(), brush.get(), r.Left, r.Top, r.Width(), r.Height());
}

// The gradient's box starts one pixel above the entry.
void FillHighlight(TGdipDIB& surface, const Rect& r, int32_t step) {
  // For an entry from 20 to 38 the box runs from 19 to 38, so the first filled row lies inside the
  // gradient and not on its edge.
  const Gdiplus::Rect box(r.Left, r.Top - 1, r.Width(), r.Height() + 1);
  GpStatus status = Gdiplus::Ok;
  GdipLineBrushOwner brush = MakeGdip<GdipLineBrushOwner>(
      status, GdipCreateLineBrushFromRectI, &box, MenuHighlightTop(step), MenuHighlightBottom(),
      Gdiplus::LinearGradientModeVertical, Gdiplus::WrapModeTileFlipXY);
  if (brush)
    GdipFillRectangleI(surface.Graphics(), brush.get(), r.Left, r.Top, r.Width(), r.Height());
}

void Line(TGdipDIB& surface, Argb colour, int width, MenuPoint from, MenuPoint to) {
  surface.SetPen(colour, width);
  GdipDrawLineI(surface.Graphics(), surface.Pen(), from.X, from.Y, to.X, to.Y);
}

// Text drawn over a source-copied fill can leave pixels with no alpha; once
// the fade is over they are made opaque.
void MakeCaptionOpaque(TGdipDIB& surface, const Rect& box) {
  ::GdiFlush();
  // The box is clipped to the surface so that no pixel outside it is addressed: a Left of -3
  // starts at 0.
  for (int y = std::max(box.Top, 0); y < std::min(box.Bottom, surface.Height()); ++y) {
    for (int x = std::max(box.Left, 0); x < std::min(box.Right, surface.Width()); ++x) {
      uint32_t* pixel = surface.PixelPtr(x, y);
      // Only a pixel with zero alpha changes, and it keeps its colour: 0x00123456 becomes
      // 0xFF123456.
      if ((*pixel >> 24) == 0)
        *pixel |= 0xFF000000u;
    }
  }
}

void PaintMarks(TGdipDIB& surface, const MenuRowLook& row, const Rect& box, int32_t step) {
  const Argb mark = MenuMarkColour(step, row.Highlighted);
  if (row.HasSubItems) {
    const std::array<MenuPoint, 3> arrow = MenuArrow(box);
    std::array<Gdiplus::Point, 3> points{};
    for (size_t i = 0; i < points.size(); ++i)
      points[i] = Gdiplus::Point(arrow[i].X, arrow[i].Y);
    surface.SetBrushColor(mark);
    GdipFillPolygon2I(surface.Graphics(), surface.Brush(), points.data(), 3);
  }
  if (row.Checked) {
    const std::array<MenuPoint, 3> check = MenuCheckMark(box);
    // The two strokes share the middle point, which forms the corner of the tick.
    Line(surface, mark, 2, check[0], check[1]);
    Line(surface, mark, 2, check[1], check[2]);
  }
}

}  // namespace

void PaintMenuPanel(TGdipDIB& surface, const MenuListLook& look) {
  surface.SetSize(look.Extent.Width, look.Extent.Height);
  // The shadow and panel are blended over what is there, so without clearing, each repaint during
  // a fade would add to the last one.
  surface.Clear();
  if (!surface.Graphics())
    return;
  const MenuPanelShape shape = PanelShapeFor(look.Extent, look.Level, look.Direction);
  GdipPathOwner path = PanelPath(shape);
  if (!path)
    return;
  const Argb fill = MenuPanelColour(look.FadeStep);
  GdipSetCompositingMode(surface.Graphics(), Gdiplus::CompositingModeSourceOver);
  GdipSetSmoothingMode(surface.Graphics(), Gdiplus::SmoothingModeAntiAlias);
  // The shadow goes first because the panel is blended on top of it; where the fill is
  // translucent, the shadow shows through.
  PaintShadow(surface, shape, path.get(), fill);
  FillPath(surface.Graphics(), path.get(), fill);
}

void PaintMenuRow(TGdipDIB& surface, const MenuListLook& look, int32_t index) {
  if (index < 0 || index >= static_cast<int32_t>(look.Rows.size()) || !surface.Graphics())
    return;
  const MenuRowLook& row = look.Rows[index];
  if (!row.Visible)
    return;
  const int32_t step = look.FadeStep;
  const Rect& r = row.Box;
  Gdiplus::GpGraphics* g = surface.Graphics();

  // Source copy replaces the old pixels along with their alpha, so repainting a row doesn't pile
  // up translucent layers. Smoothing is off to keep the edges of the fill on whole pixels.
  GdipSetSmoothingMode(g, Gdiplus::SmoothingModeNone);
  GdipSetCompositingMode(g, Gdiplus::CompositingModeSourceCopy);
  // A highlighted separator still gets the plain fill.
  if (row.Highlighted && !row.Separator)
    FillHighlight(surface, r, step);
  else
    FillRect(surface, r, MenuPanelColour(step));

  // Blending is needed again from here on, so that the soft edges of lines, text and marks mix
  // with the fill instead of replacing it.
  GdipSetSmoothingMode(g, Gdiplus::SmoothingModeAntiAlias);
  GdipSetCompositingMode(g, Gdiplus::CompositingModeSourceOver);
  if (row.Separator) {
    // Right is exclusive: a row with Left 10, Right 110 and Top 40 gets its line at y 41 from x 10
    // to 109.
    Line(surface, MenuSeparatorColour(step), 1, MenuPoint{r.Left, r.Top + 1},
         MenuPoint{r.Right - 1, r.Top + 1});
    return;
  }
  const Rect box = MenuCaptionBox(r);
  surface.SetFont("arial", 8, 0);
  surface.SetTextAlign(Gdiplus::StringAlignmentNear, Gdiplus::StringAlignmentCenter);
  surface.SetBrushColor(MenuCaptionColour(step, row.Highlighted));
  surface.DrawText(RECT{box.Left, box.Top, box.Right, box.Bottom}, row.Caption);
  if (step == kMenuFadeSteps)
    MakeCaptionOpaque(surface, box);
  PaintMarks(surface, row, box, step);
}

}  // namespace qv::win
