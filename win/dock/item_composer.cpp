// PrepareItem: an item's two pictures, composed once at the largest size
// the item is drawn at, so that drawing it is only scaling.
#include "core/anim/slot_animation.h"
#include "core/dock/magnification.h"
#include "core/util/rounding.h"
#include "win/dock/dock_renderer.h"
#include "win/dock/item_looks.h"
#include "win/dock/picture_ops.h"
#include "win/dock/stack_pile.h"
#include "win/graphics/bitmap_copy.h"

namespace qv::win {
namespace {

using namespace Gdiplus;
using namespace Gdiplus::DllExports;

constexpr int kSeparator3DHeight = 40;
// Rows above the icon that the shadow may use.
constexpr int kIconTop = 3;
constexpr int kShadowCut = 6;
constexpr float kOpenStackAlpha = 220.0f / 255.0f;
constexpr float kShadowAlpha = 0.4f;

// An item's picture: Width x Bottom, the icon drawn from row 3 down to
// Bottom. Depth is the icon's own height; a pile adds its rise below it.
struct PictureBox {
  int Width = 0;
  int Depth = 0;
  int Bottom = 0;
};

PictureBox IconBoxOf(const TDock& item, const RenderContext& context) {
  const DockOptions& options = context.Options;
  PictureBox box;
  box.Width = options.EnableMagnification ? options.LargeIconSize : context.State.IconSize;
  box.Depth = box.Width + kIconTop;
  box.Bottom = box.Depth + (ShowsPile(item) ? kPileRise : 0);
  return box;
}

// The box shrunk to k / kGrowSteps of its size about its centre, for an icon
// that is growing in.
RECT GrownBox(const RECT& full, int k) {
  const int w = full.right - full.left;
  const int h = full.bottom - full.top;
  const auto sw = static_cast<int>(RoundHalfEven(int64_t{w} * k, kGrowSteps));
  const auto sh = static_cast<int>(RoundHalfEven(int64_t{h} * k, kGrowSteps));
  const int left = full.left + (w - sw) / 2;
  const int top = full.top + (h - sh) / 2;
  return RECT{left, top, left + sw, top + sh};
}

// What the item shows; null when it has no picture at all. `made` keeps a
// picture made here alive for the caller.
const TGdipBitmap* SourceOf(const TDock& item, const RenderContext& context,
                            const RenderHooks& hooks, const PictureBox& box, BitmapPtr& made) {
  const TSkinLoader& skin = context.Skin;
  if (IsDockletItem(item)) {
    if (hooks.DockletPicture)
      made = hooks.DockletPicture(item);
    if (!made)
      made = BlankPicture(box.Width, box.Depth);
    return made.get();
  }
  if (IsStackItem(item)) {
    if (item.StackOpen && !item.StackItems.empty())
      return &skin.GetImage(SkinElement::StackOn);
    if (item.StackItems.empty())
      return &skin.GetImage(SkinElement::StackOff);
    made = ComposePile(item, box.Width, box.Depth);
    return made.get();
  }
  return item.Image.get();
}

// A faint black silhouette from a coarse thumbnail, drawn a little higher
// than the icon, so the icon seems to float over the 3D shelf.
void DrawShadow(GpGraphics* graphics, const TGdipBitmap& source, const PictureBox& box,
                const int* growStep) {
  const GdipImageOwner small = Thumbnail(source.Handle(), box.Width / 3, box.Depth / 3);
  const GdipImageAttributesOwner silhouette = MatrixAttributes(SilhouetteMatrix(kShadowAlpha));
  RECT target{0, 0, box.Width, box.Bottom - kShadowCut};
  if (growStep != nullptr)
    target = GrownBox(RECT{0, 0, box.Width, box.Bottom}, *growStep);
  DrawWhole(graphics, small.get(), target, silhouette.get());
}

void ComposeDisplay(TDock& item, const TGdipBitmap& source, const PictureBox& box,
                    const RenderContext& context) {
  const GdipGraphicsOwner graphics = OpenGraphics(*item.DisplayImage);
  GdipSetInterpolationMode(graphics.get(), InterpolationModeHighQualityBicubic);
  const int* growStep = &item == context.Items.Refs.GrowItem ? &context.State.GrowStep : nullptr;
  if (context.Options.ShowIconShadow && context.Options.Dock3D)
    DrawShadow(graphics.get(), source, box, growStep);
  GdipImageAttributesOwner openStack;
  if (IsStackItem(item) && item.StackOpen)
    openStack = MatrixAttributes(AlphaMatrix(kOpenStackAlpha));
  RECT target{0, kIconTop, box.Width, box.Bottom};
  if (growStep != nullptr)
    target = GrownBox(target, *growStep);
  DrawWhole(graphics.get(), source.Handle(), target, openStack.get());
}

// The mirror: the picture shrunk to b percent and stretched back, which
// blurs it (b = 0 keeps it sharp), then turned upside down.
void ComposeReflection(TDock& item, int blurPercent) {
  const TGdipBitmap& display = *item.DisplayImage;
  item.ReflectionImage = BlankPicture(display.Width(), display.Height());
  {
    const GdipGraphicsOwner graphics = OpenGraphics(*item.ReflectionImage);
    GdipSetSmoothingMode(graphics.get(), SmoothingModeAntiAlias);
    GdipSetInterpolationMode(graphics.get(), InterpolationModeHighQualityBilinear);
    GdipImageOwner small;
    GpImage* image = display.Handle();
    if (blurPercent > 0) {
      small = Thumbnail(image, static_cast<int>(RoundHalfEven(display.Width() * blurPercent, 100)),
                        static_cast<int>(RoundHalfEven(display.Height() * blurPercent, 100)));
      image = small ? small.get() : image;
    }
    DrawWhole(graphics.get(), image, RECT{0, 0, display.Width(), display.Height()});
  }
  GdipImageRotateFlip(item.ReflectionImage->Handle(), RotateNoneFlipY);
}

void ComposeSeparator(TDock& item, const RenderContext& context) {
  const TGdipBitmap& separator = context.Skin.GetImage(SkinElement::Break);
  const int depth = context.Options.Dock3D ? kSeparator3DHeight : context.State.IconSize;
  item.DisplayImage = BlankPicture(separator.Width(), depth);
  const GdipGraphicsOwner graphics = OpenGraphics(*item.DisplayImage);
  DrawWhole(graphics.get(), separator.Handle(), item.DisplayImage->BoundsRect());
}

void ComposeItem(TDock& item, const RenderContext& context, const RenderHooks& hooks) {
  const PictureBox box = IconBoxOf(item, context);
  item.DisplayImage = BlankPicture(box.Width, box.Bottom);
  BitmapPtr made;
  const TGdipBitmap* source = SourceOf(item, context, hooks, box, made);
  if (source == nullptr) {
    // Blank, and so is its mirror.
    item.ReflectionImage = BlankPicture(box.Width, box.Bottom);
    return;
  }
  ComposeDisplay(item, *source, box, context);
  ComposeReflection(item, context.Options.IconMirrorBlurValue);
}

}  // namespace

void TDockRenderer::PrepareItem(TDock* item, SlotDraw draw) {
  if (item == nullptr)
    return;
  slotPictures_.erase(item);
  if (IsSeparator(*item))
    ComposeSeparator(*item, context_);
  else
    ComposeItem(*item, context_, Hooks);
  PrepareCaption(*item);
  if (draw == SlotDraw::Now)
    DrawItem(item);
}

void TDockRenderer::PrepareItemAs(TDock* item, const TDock& twin) {
  slotPictures_.erase(item);
  item->DisplayImage = CopyOfBitmap(*twin.DisplayImage);
  item->ReflectionImage = CopyOfBitmap(*twin.ReflectionImage);
  PrepareCaption(*item);
}

}  // namespace qv::win
