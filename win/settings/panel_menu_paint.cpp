// What the side navigation looks like.
#include <cmath>
#include <numbers>
#include <string>

#include "core/navmenu/colour_ramp.h"
#include "win/common/utf.h"
#include "win/graphics/gdip_bitmap.h"
#include "win/graphics/gdip_owners.h"
#include "win/settings/panel_menu.h"

namespace qv::win {

using namespace Gdiplus;
using namespace Gdiplus::DllExports;

namespace {

// Colours are 0xAARRGGBB, the order GDI+ takes as ARGB; the leading FF makes each one opaque.
constexpr uint32_t kBackground = 0xFFDDE4EC;
constexpr uint32_t kBorder = 0xFFB2ACA5;
constexpr uint32_t kArrow = 0xFF9D938C;
constexpr uint32_t kHeaderText = 0xFF5E7392;
constexpr uint32_t kItemText = 0xFF5C573E;
constexpr uint32_t kSelectedText = 0xFFFFFFFF;
constexpr uint32_t kSelectedTop = 0xFF65A4DA;
constexpr uint32_t kSelectedBottom = 0xFF0064B6;
constexpr int kPictureSize = 16;
constexpr int kHeaderTextLeft = 16;
constexpr int kItemPictureLeft = 16;
constexpr int kItemTextLeft = 34;
// In the drag picture, which is 6 pixels narrower than the item.
constexpr int kDragPictureLeft = 10;
// Both drag insets are the item's own less 6: 16 - 6 = 10 for the picture and 34 - 6 = 28 for the
// text.
constexpr int kDragTextLeft = 28;

// The size is in pixels, not points, because of UnitPixel. When the family cannot be created the
// owner comes back empty, and DrawCaption then draws nothing for that font.
GdipFontOwner ArialBold(float pixels) {
  GpStatus status = Ok;
  auto family = MakeGdip<GdipFontFamilyOwner>(status, GdipCreateFontFamilyFromName, L"Arial",
                                              static_cast<GpFontCollection*>(nullptr));
  if (!family)
    return {};
  return MakeGdip<GdipFontOwner>(status, GdipCreateFont, family.get(), pixels,
                                 static_cast<INT>(FontStyleBold), UnitPixel);
}

// Left-aligned, vertically centred, on one line.
void DrawCaption(GpGraphics* graphics, const std::string& text, GpFont* font, uint32_t color,
                 float left, float top, float right, float height) {
  // A null font is an empty owner from ArialBold. An edge at or left of the start leaves no room,
  // so the layout width below is always positive.
  if (text.empty() || font == nullptr || right <= left)
    return;
  GpStatus status = Ok;
  auto format = MakeGdip<GdipStringFormatOwner>(status, GdipCreateStringFormat,
                                                static_cast<INT>(StringFormatFlagsNoWrap),
                                                static_cast<LANGID>(LANG_NEUTRAL));
  auto brush = MakeGdip<GdipBrushOwner>(status, GdipCreateSolidFill, static_cast<ARGB>(color));
  if (!format || !brush)
    return;
  GdipSetStringFormatAlign(format.get(), StringAlignmentNear);
  GdipSetStringFormatLineAlign(format.get(), StringAlignmentCenter);
  // With NoWrap set, a caption too long for its width ends in an ellipsis instead of running on to
  // a second line.
  GdipSetStringFormatTrimming(format.get(), StringTrimmingEllipsisCharacter);
  const std::wstring wide = Widen(text);
  const RectF layout(left, top, right - left, height);
  GdipDrawString(graphics, wide.c_str(), static_cast<INT>(wide.size()), font, &layout, format.get(),
                 reinterpret_cast<GpBrush*>(brush.get()));
}

// The triangle (6, 2), (6, 10), (12, 6) turned clockwise about (9, 6).
void DrawArrow(GpGraphics* graphics, int left, int top, int step) {
  // One step is 22.5 degrees, and y grows downwards, so a positive angle turns clockwise. At step
  // 4 (90 degrees) c is 0 and s is 1: the tip (12, 6) has dx 3 and dy 0 and lands on (9, 9), so
  // the arrow that pointed right now points down.
  const double angle = step * 22.5 * std::numbers::pi / 180.0;
  const double c = std::cos(angle);
  const double s = std::sin(angle);
  const PointF corners[] = {{6, 2}, {6, 10}, {12, 6}};
  PointF turned[3];
  for (int i = 0; i < 3; ++i) {
    const double dx = corners[i].X - 9;
    const double dy = corners[i].Y - 6;
    turned[i] = PointF(static_cast<REAL>(left + 9 + dx * c - dy * s),
                       static_cast<REAL>(top + 6 + dx * s + dy * c));
  }
  GpStatus status = Ok;
  auto brush = MakeGdip<GdipBrushOwner>(status, GdipCreateSolidFill, static_cast<ARGB>(kArrow));
  if (brush)
    GdipFillPolygon(graphics, reinterpret_cast<GpBrush*>(brush.get()), turned, 3,
                    FillModeAlternate);
}

// Paints one colour per pixel row. Positions run from 0 to rows - 1 out of rows - 1, so 20 rows
// use 0 to 19 of 19 and the last row lies at the end of the ramp. A single row passes 1, so the
// range is never 0.
void FillRamp(TGdipDIB& surface, const RECT& rect, uint32_t top, uint32_t bottom) {
  const int rows = rect.bottom - rect.top;
  for (int y = 0; y < rows; ++y)
    surface.FillPixels(RECT{rect.left, rect.top + y, rect.right, rect.top + y + 1},
                       navmenu::RampColor(top, bottom, y, rows > 1 ? rows - 1 : 1));
}

// The whole picture is scaled into a 16 by 16 square, whatever its own size. An item with no
// picture, or one with a null handle, keeps its caption in the same place.
void DrawPicture(TGdipDIB& surface, const TGdipBitmap* picture, int left, int top) {
  if (picture == nullptr || picture->Handle() == nullptr)
    return;
  surface.SetAlpha(255);
  surface.DrawBitmap(RECT{left, top, left + kPictureSize, top + kPictureSize}, *picture,
                     picture->BoundsRect());
}

// These modes belong to one graphics object, so both PaintTo and DragPicture set them on their own
// surface before drawing; otherwise the dragged item's text would look different from the item in
// the menu.
void PrepareGraphics(GpGraphics* graphics) {
  GdipSetCompositingMode(graphics, CompositingModeSourceOver);
  GdipSetSmoothingMode(graphics, SmoothingModeAntiAlias);
  GdipSetInterpolationMode(graphics, InterpolationModeHighQualityBicubic);
  GdipSetTextRenderingHint(graphics, TextRenderingHintAntiAliasGridFit);
}

}  // namespace

// Repaints the whole menu from back to front, since later drawing covers earlier. The model's
// rectangles are in content coordinates; taking off the scroll offset turns them into surface
// coordinates.
void TXPanelMenu::PaintTo(TGdipDIB& surface) {
  // Before the window exists the model's own size is used; after that the client area decides.
  RECT client{0, 0, model_.Width(), model_.Height()};
  if (Handle() != nullptr)
    ::GetClientRect(Handle(), &client);
  surface.SetSize(client.right, client.bottom);
  const int width = surface.Width();
  const int height = surface.Height();
  surface.FillPixels(RECT{0, 0, width, height}, kBackground);
  if (model_.ShowBorders) {
    surface.FillPixels(RECT{0, 0, 1, height}, kBorder);
    surface.FillPixels(RECT{width - 1, 0, width, height}, kBorder);
  }
  // The empty theme gives the scroll bar nothing to draw.
  GpGraphics* graphics = surface.Graphics();
  // The background and borders are already filled at this point and stay; only arrows, pictures
  // and captions are left out.
  if (graphics == nullptr)
    return;
  PrepareGraphics(graphics);
  const GdipFontOwner headerFont = ArialBold(10);
  const GdipFontOwner itemFont = ArialBold(11);
  const int offset = model_.ScrollOffset();
  const int itemHeight = model_.ItemHeight();
  for (TXPanelGroup& group : model_.Groups()) {
    const Rect header = model_.GroupRect(group);
    const int top = header.Top - offset;
    DrawArrow(graphics, 0, top, group.ArrowStep);
    DrawCaption(graphics, group.Caption, headerFont.get(), kHeaderText, kHeaderTextLeft,
                static_cast<float>(top), static_cast<float>(header.Right),
                static_cast<float>(header.Height()));
    // A collapsed group shows only its header.
    if (!group.Expanded)
      continue;
    for (TXPanelItem& item : group.Items) {
      if (&item == model_.DragItem())
        continue;  // the dragged item leaves a gap
      const Rect r = model_.ItemRect(item);
      // The slide is added to the item's resting place, so a moving item is drawn between two
      // places. A top of 60 with a scroll of 25 and a slide of -5 is drawn at 30.
      const int itemTop = r.Top - offset + model_.SlideOffset(item);
      // Only rows wholly outside are skipped. With a height of 20, a top of -19 still shows one
      // pixel row, while -20 shows none.
      if (itemTop >= height || itemTop + itemHeight <= 0)
        continue;
      const bool selected = &item == model_.SelectedItem();
      // The ramp has to go down before the picture and the caption, or it would cover them.
      if (selected)
        FillRamp(surface, RECT{r.Left, itemTop, r.Right, itemTop + itemHeight}, kSelectedTop,
                 kSelectedBottom);
      // Centres the picture in the row: a height of 20 leaves (20 - 16) / 2 = 2 pixels above it.
      DrawPicture(surface, item.Picture.get(), kItemPictureLeft,
                  itemTop + (itemHeight - kPictureSize) / 2);
      DrawCaption(graphics, item.Caption, itemFont.get(), selected ? kSelectedText : kItemText,
                  kItemTextLeft, static_cast<float>(itemTop), static_cast<float>(r.Right),
                  static_cast<float>(itemHeight));
    }
  }
  ::GdiFlush();
}

// Draws the item alone, at the top left of its own surface. No ramp is painted, and the caption
// takes the plain item colour even when the item is selected.
TGdipDIB TXPanelMenu::DragPicture(const TXPanelItem& item) {
  const Rect r = model_.ItemRect(item);
  const int itemHeight = model_.ItemHeight();
  // Keeps the width at 1 or more when the item is 6 pixels wide or less; an item of 200 gives 194.
  TGdipDIB picture(std::max(1, r.Width() - 6), itemHeight);
  if (picture.Graphics() == nullptr)
    return picture;
  PrepareGraphics(picture.Graphics());
  DrawPicture(picture, item.Picture.get(), kDragPictureLeft, (itemHeight - kPictureSize) / 2);
  const GdipFontOwner font = ArialBold(11);
  DrawCaption(picture.Graphics(), item.Caption, font.get(), kItemText, kDragTextLeft, 0,
              static_cast<float>(picture.Width()), static_cast<float>(itemHeight));
  ::GdiFlush();
  return picture;
}

}  // namespace qv::win
