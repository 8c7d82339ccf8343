// Drawing of the stack window: each entry's display image, the fan with its
// labels and hit map, the grid with its panel, and the whole frame.
#include <algorithm>
#include <vector>

#include "core/graphics/argb.h"
#include "core/stacks/stack_window_round.h"
#include "win/common/utf.h"
#include "win/dock/picture_ops.h"
#include "win/dock/pixel_scaler.h"
#include "win/graphics/fit.h"
#include "win/graphics/gdip_bitmap.h"
#include "win/graphics/gdip_owners.h"
#include "win/stacks/stack_window.h"

namespace qv {
namespace {

using namespace Gdiplus::DllExports;
using win::GdipGraphicsOwner;
using win::GdipImageAttributesOwner;
using win::GdipPathOwner;
using win::MakeGdip;

constexpr float kPressedBrightness = 0.5f;

// The scaler works in premultiplied colours; a picture holds straight ones.
uint32_t Unpremultiplied(uint32_t pixel) {
  const uint32_t a = pixel >> 24;
  if (a == 0)
    return 0;
  // Rounds to nearest and caps at 255: with alpha 128, a channel of 64 gives (64 * 255 + 64) / 128
  // = 128. Alpha 0 has returned above, so the division never meets zero.
  auto channel = [&](int shift) {
    const uint32_t c = (pixel >> shift) & 0xFFu;
    return std::min<uint32_t>(255, (c * 255 + a / 2) / a) << shift;
  };
  return (a << 24) | channel(16) | channel(8) | channel(0);
}
constexpr float kShadowAlpha = 0.4f;
constexpr int kArc = 15;

RECT ToRECT(const Rect& r) {
  return RECT{r.Left, r.Top, r.Right, r.Bottom};
}

// Returns an empty owner when the bitmap has no handle or GDI+ refuses a context; callers test for
// that and skip the drawing.
GdipGraphicsOwner GraphicsOn(const TGdipBitmap& bitmap) {
  Gdiplus::GpGraphics* raw = nullptr;
  if (bitmap.Handle() == nullptr ||
      GdipGetImageGraphicsContext(bitmap.Handle(), &raw) != Gdiplus::Ok)
    return GdipGraphicsOwner();
  return GdipGraphicsOwner(raw);
}

void Stretch(Gdiplus::GpGraphics* g, Gdiplus::GpImage* image, int x, int y, int w, int h,
             Gdiplus::GpImageAttributes* attributes) {
  UINT iw = 0, ih = 0;
  GdipGetImageWidth(image, &iw);
  GdipGetImageHeight(image, &ih);
  GdipDrawImageRectRectI(g, image, x, y, w, h, 0, 0, static_cast<INT>(iw), static_cast<INT>(ih),
                         Gdiplus::UnitPixel, attributes, nullptr, nullptr);
}

// Black at 40 % of the picture's alpha, blurred by going through an eighth
// of its size. The small copy is drawn, not asked of the thumbnail call,
// which may drop the alpha channel.
void DrawShadow(Gdiplus::GpGraphics* g, const TGdipBitmap& image, int size) {
  TGdipBitmap small;
  // A 48-pixel side becomes 6; anything under 8 would divide to 0, so 1 is the least.
  small.Create(std::max(image.Width() / 8, 1), std::max(image.Height() / 8, 1));
  {
    GdipGraphicsOwner sg = GraphicsOn(small);
    if (!sg)
      return;
    GdipSetInterpolationMode(sg.get(), Gdiplus::InterpolationModeHighQualityBilinear);
    Stretch(sg.get(), image.Handle(), 0, 0, small.Width(), small.Height(), nullptr);
  }
  Gdiplus::GpStatus status = Gdiplus::Ok;
  auto attributes = MakeGdip<GdipImageAttributesOwner>(status, GdipCreateImageAttributes);
  if (!attributes)
    return;
  // The zeroed colour rows turn every pixel black, and only alpha passes, scaled: 200 becomes 80.
  Gdiplus::ColorMatrix m{};
  m.m[3][3] = kShadowAlpha;
  m.m[4][4] = 1;
  GdipSetImageAttributesColorMatrix(attributes.get(), Gdiplus::ColorAdjustTypeDefault, TRUE, &m,
                                    nullptr, Gdiplus::ColorMatrixFlagsDefault);
  // For size 48 the shadow covers 3 to 53 across and 4 to 54 down, so it reaches past the right
  // and bottom edges of the picture drawn over it.
  Stretch(g, small.Handle(), 3, 4, size + 2, size + 2, attributes.get());
}

// GDI+ joins successive arcs with straight lines, so four corner arcs taken clockwise and a closed
// figure make the outline. The right-hand arc boxes are 15 wide and start at Right - 16, so with
// Right at 100 they span 84 to 99. The result is empty if the path can't be created.
GdipPathOwner RoundedPath(const Rect& r) {
  Gdiplus::GpStatus status = Gdiplus::Ok;
  auto path = MakeGdip<GdipPathOwner>(status, GdipCreatePath, Gdiplus::FillModeAlternate);
  if (!path)
    return path;
  GdipAddPathArcI(path.get(), r.Left, r.Top, kArc, kArc, 180, 90);
  GdipAddPathArcI(path.get(), r.Right - 16, r.Top, kArc, kArc, 270, 90);
  GdipAddPathArcI(path.get(), r.Right - 16, r.Bottom - 16, kArc, kArc, 0, 90);
  GdipAddPathArcI(path.get(), r.Left, r.Bottom - 16, kArc, kArc, 90, 90);
  GdipClosePathFigure(path.get());
  return path;
}

void FillPath(TGdipDIB& surface, Gdiplus::GpPath* path, Argb colour) {
  surface.SetBrushColor(colour);
  GdipFillPath(surface.Graphics(), surface.Brush(), path);
}

// FittingPrefix shortens the UTF-8 text first, then FitTextToWidth measures what is left with the
// surface's own font and reports through cut.
std::string FitCaption(TGdipDIB& surface, const std::string& caption, int limit, bool& cut) {
  cut = false;
  const std::wstring fitted =
      win::FitTextToWidth(surface.Graphics(), surface.Font(), surface.StringFormat(),
                          win::Widen(win::FittingPrefix(caption, static_cast<float>(limit))),
                          static_cast<float>(limit), cut);
  return win::Narrow(fitted);
}

// The picture's alpha, rows top down, for the hit map.
std::vector<uint8_t> PictureAlpha(TGdipBitmap& picture) {
  // Stays empty when the pixels can't be locked; DrawFanEntry then leaves the entry out of the hit
  // map.
  std::vector<uint8_t> alpha;
  TGdipBitmap::TPixels pixels(picture);
  if (!pixels.Locked())
    return alpha;
  alpha.resize(static_cast<size_t>(pixels.Width()) * pixels.Height());
  for (int y = 0; y < pixels.Height(); ++y) {
    const uint32_t* row = pixels.Row(y);
    for (int x = 0; x < pixels.Width(); ++x)
      alpha[static_cast<size_t>(y) * pixels.Width() + x] = static_cast<uint8_t>(row[x] >> 24);
  }
  return alpha;
}

}  // namespace

void TfrmStack::BuildEntryImage(TStack& entry) {
  if (!entry.DisplayImage)
    return;
  TGdipBitmap& display = *entry.DisplayImage;
  display.Create(display.Width(), display.Height());
  if (!entry.Image || entry.Image->Handle() == nullptr)
    return;
  if (view_ == StackView::Grid) {
    ScaleInto(display, *entry.Image);
    return;
  }
  GdipGraphicsOwner g = GraphicsOn(display);
  if (!g)
    return;
  GdipSetSmoothingMode(g.get(), Gdiplus::SmoothingModeAntiAlias);
  GdipSetInterpolationMode(g.get(), Gdiplus::InterpolationModeHighQualityBicubic);
  // The shadow goes in first so that the picture covers it; it is left out when the window is not
  // at its active opacity.
  if (windowAlpha_ == kActiveStackAlpha && setup_.ShowIconShadow)
    DrawShadow(g.get(), *entry.Image, setup_.FanItemSize);
  Stretch(g.get(), entry.Image->Handle(), 0, 0, setup_.FanItemSize, setup_.FanItemSize, nullptr);
}

// A grid opens with up to 81 pictures to scale, and GDI+'s bicubic takes
// half a millisecond for each under Wine.
void TfrmStack::ScaleInto(TGdipBitmap& display, const TGdipBitmap& source) {
  const RECT box{0, 0, display.Width(), display.Height()};
  // Full alpha and neutral brightness here: fading and the pressed look are applied later, when
  // DrawEntry draws this image.
  const win::ScaleSizing sizing = win::SizingFor(box, display.Width(), display.Height(), 255, 1.0f);
  if (sizing.Empty())
    return;
  const win::PixelView scaled = scaled_.Of(source, sizing, scaler_);
  TGdipBitmap::TPixels pixels(display);
  if (!pixels.Locked() || scaled.Top == nullptr)
    return;
  const int w = std::min(scaled.Width, pixels.Width());
  const int h = std::min(scaled.Height, pixels.Height());
  for (int y = 0; y < h; ++y) {
    const uint32_t* from = scaled.Row(y);
    uint32_t* to = pixels.Row(y);
    for (int x = 0; x < w; ++x)
      to[x] = Unpremultiplied(from[x]);
  }
}

void TfrmStack::DrawGridPanel() {
  const uint8_t a = GridPanelOpacity(setup_.GridFadeTable.data(),
                                     static_cast<int32_t>(setup_.GridFadeTable.size()),
                                     anim_.Step(), windowAlpha_);
  if (a == 0)
    return;
  const Rect panel = GridPanelRect(grid_, anim_.Step(), anim_.Steps());
  if (panel.Width() <= 0)
    return;
  GdipPathOwner path = RoundedPath(panel);
  if (!path)
    return;
  // The pointer is added only once the panel is fully shown. It shares the panel's path so that
  // one fill paints both; the path's alternate mode would leave any overlap of the two unfilled.
  if (anim_.FullyShown()) {
    const GridPointer p = GridPointerAt(grid_);
    Gdiplus::Point points[3];
    for (int i = 0; i < 3; ++i)
      points[i] = Gdiplus::Point(p.X[i], p.Y[i]);
    GdipStartPathFigure(path.get());
    GdipAddPathPolygonI(path.get(), points, 3);
  }
  Surface.SetRotation(0, 0, 0);
  FillPath(Surface, path.get(), ComposeArgb(a, 0, 0, 0));
}

void TfrmStack::DrawEntry(TStack& entry, int32_t index, bool erase) {
  if (!entry.DisplayImage || !EntryVisible(index))
    return;
  Surface.SetAlpha(StackEntryOpacity(anim_.Step(), anim_.Steps(), setup_.ShowAlpha, windowAlpha_));
  Surface.SetBrightness(refs_.PressedEntry == &entry ? kPressedBrightness : 1.0f);
  if (view_ == StackView::Grid)
    DrawGridEntry(entry, index, erase);
  else
    DrawFanEntry(entry, index);
  Surface.SetBrightness(1.0f);
}

void TfrmStack::DrawGridEntry(TStack& entry, int32_t index, bool erase) {
  const Rect cell = EntryRect(index);
  // Puts the panel's colour back under a cell about to be redrawn. RedrawEntry turns this off for
  // the hot entry, as it would cover the highlight drawn just before.
  if (erase && anim_.FullyShown()) {
    const uint8_t a = GridPanelOpacity(setup_.GridFadeTable.data(),
                                       static_cast<int32_t>(setup_.GridFadeTable.size()),
                                       anim_.Step(), windowAlpha_);
    Surface.FillPixels(ToRECT(cell), ComposeArgb(a, 0, 0, 0));
  }
  const int32_t side =
      GridPictureSize(setup_.IconSize, setup_.GridIconSize, anim_.Step(), anim_.Steps());
  const uint8_t alpha =
      StackEntryOpacity(anim_.Step(), anim_.Steps(), setup_.ShowAlpha, windowAlpha_);
  const float brightness = refs_.PressedEntry == &entry ? kPressedBrightness : 1.0f;
  // DrawScaled writes into the surface's pixels itself, so the opacity and dimming go along as
  // arguments.
  DrawScaled(*entry.DisplayImage, ToRECT(GridPictureRect(cell, side)), alpha, brightness);
  Surface.SetBrightness(1.0f);
  if (!GridCaptionShown(anim_.Step(), anim_.Steps()))
    return;
  Surface.SetBrushColor(ComposeArgb(GridCaptionAlpha(anim_.Step(), anim_.Steps()), 224, 224, 224));
  Surface.SetTextAlign(Gdiplus::StringAlignmentCenter, Gdiplus::StringAlignmentCenter);
  const int h = Surface.TextHeight("W");
  // The limit leaves 2 pixels free on each side: a cell from 0 to 100 allows 96, drawn from 2 to
  // 98. The entry keeps whether its caption was cut.
  const std::string text = FitCaption(Surface, entry.Caption, cell.Width() - 4, entry.CaptionCut);
  Surface.DrawText(RECT{cell.Left + 2, cell.Bottom - h - 6, cell.Right - 2, cell.Bottom - 6}, text);
}

void TfrmStack::DrawScaled(const TGdipBitmap& picture, const RECT& box, uint8_t alpha,
                           float brightness) {
  const win::PixelView target = win::ViewOf(Surface);
  // The box is sized against the target's bounds; PartLeft and PartTop then move the drawn part
  // from the box's corner to where it belongs.
  const win::ScaleSizing sizing =
      win::SizingFor(box, target.Width, target.Height, alpha, brightness);
  if (sizing.Empty())
    return;
  win::LayOver(scaled_.Of(picture, sizing, scaler_), target, box.left + sizing.PartLeft,
               box.top + sizing.PartTop);
}

void TfrmStack::DrawFanEntry(TStack& entry, int32_t index) {
  const Rect box = EntryRect(index);
  const float angle = FanAngle(fan_, index, entry.IsOpenFolder, anim_.Step(), anim_.Steps());
  const int cx = box.Left + box.Width() / 2;
  const int cy = box.Top + box.Height() / 2;
  // Rotation is about the centre of the entry's box, not of the picture. It stays on for the label
  // below, and RenderAll resets it after the last entry.
  Surface.SetRotation(cx, cy, angle);
  const Rect picture =
      FanPictureRect(fan_, box, index, entry.IsOpenFolder, anim_.Step(), anim_.Steps());
  TGdipBitmap& display = *entry.DisplayImage;
  if (drawHitMap_) {
    const std::vector<uint8_t> alpha = PictureAlpha(display);
    if (!alpha.empty()) {
      // The hit map gets the same rectangle, angle and centre as the drawing, so that the two line
      // up. The alpha comes from the display image, so a shadow drawn into it is included.
      hitMap_.Put({alpha.data(), display.Width(), display.Height(), picture, angle,
                   static_cast<float>(cx), static_cast<float>(cy)},
                  HitIndexOf(index));
    }
  }
  Surface.DrawBitmap(ToRECT(picture), display, display.BoundsRect());
  Surface.SetBrightness(1.0f);
  const int h = Surface.TextHeight("W");
  bool cut = false;
  const std::string text = FitCaption(Surface, entry.Caption, kFanCaptionWidth, cut);
  // Measured after fitting, so the label box is sized for the text actually shown.
  const int a = Surface.TextWidth(text);
  const FanLabel label = FanLabelAt(fan_, picture, {a, h}, anim_.Step(), anim_.Steps());
  if (!label.Shown)
    return;
  GdipPathOwner path = RoundedPath(label.Box);
  if (path)
    FillPath(Surface, path.get(), ComposeArgb(label.BackAlpha, 0, 0, 0));
  Surface.SetBrushColor(ComposeArgb(label.TextAlpha, 224, 224, 224));
  Surface.SetTextAlign(Gdiplus::StringAlignmentCenter, Gdiplus::StringAlignmentCenter);
  Surface.DrawText(ToRECT(label.Box), text);
}

// Draws one whole frame and presents it. With rebuild set, an entry's display image is made again
// just before it is drawn; ordinary entries that aren't visible are passed over and keep their old
// image.
void TfrmStack::RenderAll(bool rebuild) {
  Surface.Clear();
  Surface.SetRotation(0, 0, 0);
  if (view_ == StackView::Grid)
    DrawGridPanel();
  // Only a complete fan refills the hit map; frames during the animation leave its contents alone.
  if (view_ == StackView::Fan && anim_.FullyShown()) {
    drawHitMap_ = true;
    hitMap_.Clear();
  }
  auto draw = [&](TStack& entry, int32_t index) {
    if (rebuild)
      BuildEntryImage(entry);
    DrawEntry(entry, index, true);
  };
  std::vector<std::pair<TStack*, int32_t>> order;
  int32_t index = 0;
  for (TStack& entry : dock_.StackItems) {
    // The open-folder entry is drawn at once and so lies beneath the rest. With entries 0, 1 and
    // 2, where 0 is the open folder, the order is 0, 2, 1.
    if (entry.IsOpenFolder)
      draw(entry, index);
    else if (EntryVisible(index))
      order.emplace_back(&entry, index);
    ++index;
  }
  // The first entry is drawn last, on top.
  for (auto it = order.rbegin(); it != order.rend(); ++it)
    draw(*it->first, it->second);
  Surface.SetRotation(0, 0, 0);
  drawHitMap_ = false;
  Present();
}

// A grid cell can be redrawn alone. Fan entries are rotated and may overlap, so the whole frame is
// drawn again, without a rebuild since this entry's image is already new.
void TfrmStack::RedrawEntry(TStack& entry) {
  BuildEntryImage(entry);
  if (view_ == StackView::Grid) {
    const bool hot = &entry == refs_.HotEntry;
    if (hot)
      DrawHoverHighlight();
    DrawEntry(entry, IndexOf(&entry), !hot);
    Present();
    return;
  }
  RenderAll(false);
}

}  // namespace qv
