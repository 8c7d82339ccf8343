// DrawItem: one slot scaled from the item's prepared pictures.
#include <algorithm>

#include "core/dock/geometry.h"
#include "core/dock/magnification.h"
#include "core/dock/shell_place_paths.h"
#include "core/dock/slot_placement.h"
#include "win/dock/dock_renderer.h"
#include "win/dock/item_looks.h"
#include "win/dock/picture_ops.h"

namespace qv::win {
namespace {

// Brightness factor for DrawPicture: the scaler turns 0.5 into 128 out of 256, so a colour channel
// of 200 comes out as 100 while alpha is kept.
constexpr float kDarkened = 0.5f;
// A separator stands this much higher on the flat dock.
constexpr int kFlatSeparatorLift = 5;
// Added to the item's box height to cap the indicator's height: a box 48 high allows an indicator
// of up to 63 rows.
constexpr int kIndicatorReach = 15;
constexpr int kTrashIndex = 1;

// True only in launch phases 0 and 1; an item without a launch animation (null) is not squeezed.
bool Squeezed(const TLaunchAnim* launch) {
  return launch != nullptr && (launch->Phase == 0 || launch->Phase == 1);
}

int Width(const RECT& r) {
  return r.right - r.left;
}

RECT ToRect(const Rect& r) {
  return RECT{r.Left, r.Top, r.Right, r.Bottom};
}

}  // namespace

// DragItem alone is not enough to hide an item: it also marks the target of a shell drag, which
// must stay visible, so Dragging has to be set as well.
bool TDockRenderer::Skipped(const TDock& item) const {
  const ItemRefs& refs = context_.Items.Refs;
  if (&item == refs.AddingItem || &item == refs.DeletingItem)
    return true;
  if (Hooks.CarriedItem && &item == Hooks.CarriedItem())
    return true;
  return &item == refs.DragItem && context_.State.Dragging;
}

// The order of the tests matters: a launching item keeps full brightness even while it is pressed
// or has its menu open. The folder test comes last, so FolderExists is asked only about the drag
// target, and not for stacks or the Trash.
bool TDockRenderer::Darkened(const TDock& item) const {
  if (item.Launching)
    return false;
  const ItemRefs& refs = context_.Items.Refs;
  if (&item == refs.PressedItem || &item == refs.MenuTarget)
    return true;
  if (&item != refs.DragItem)
    return false;
  // A shell drag's target, when it would take the dropped files.
  if (IsStackItem(item) || SpecialItemIndex(item.Cmd) == kTrashIndex)
    return true;
  return Hooks.FolderExists && Hooks.FolderExists(item.Cmd);
}

// Worked out from the layout state at the time of the call, nothing is cached; it gives the new
// place as soon as that state changes.
RECT TDockRenderer::SlotOf(const TDock& item) const {
  const Rect slot =
      ItemRect(item, context_.Items, MakeLayoutInput(context_), context_.State.PanelLeft);
  return RECT{slot.Left, slot.Top, slot.Right, slot.Bottom};
}

void TDockRenderer::Erase(const RECT& rect) {
  // A slot may start left of the screen: only what is on the surface
  // counts as drawn.
  const RECT bounds = IconSurface.BoundsRect();
  RECT inside{};
  if (!::IntersectRect(&inside, &rect, &bounds))
    return;
  ClearRect(ViewOf(IconSurface), inside);
  dirty_.Add(inside);
}

// Clears the full surface height, because the reflection, the indicator and a raised icon can lie
// above or below the slot itself.
void TDockRenderer::EraseColumn(const RECT& slot) {
  Erase(RECT{slot.left, 0, slot.right, IconSurface.Height()});
}

// A null item is ignored. The slot is computed now, so to clear an item's old place this must run
// before the layout changes.
void TDockRenderer::EraseColumnOf(const TDock* item) {
  if (item)
    EraseColumn(SlotOf(*item));
}

// Scaled in memory rather than through GDI+, which is many times slower at
// it; and only when the picture or its box size changed, which on a pointer
// move is true of two slots out of five.
void TDockRenderer::DrawPicture(TScaledPicture& kept, const TGdipBitmap& picture, const RECT& box,
                                uint8_t alpha, float brightness) {
  const PixelView target = ViewOf(IconSurface);
  // Only the part of the box on the surface is scaled. With box.left at -10, PartLeft is 10 and
  // the pixels are laid at x = 0; the scaling still follows the full box, so a cut icon keeps its
  // proportions.
  const ScaleSizing sizing = SizingFor(box, target.Width, target.Height, alpha, brightness);
  LayOver(kept.Of(picture, sizing, scaler_), target, box.left + sizing.PartLeft,
          box.top + sizing.PartTop);
  dirty_.Add(box);
}

// Drawn at the picture's own size, centred in the slot: a picture 10 wide in a slot from 100 to
// 140 starts at 115.
void TDockRenderer::DrawSeparator(const TDock& item, SlotPictures& kept, const RECT& slot) {
  const TGdipBitmap& picture = *item.DisplayImage;
  const int x = slot.left + (Width(slot) - picture.Width()) / 2;
  int bottom = DockHeightOf(context_);
  if (!context_.Options.Dock3D)
    bottom -= kFlatSeparatorLift;
  DrawPicture(kept.Display, picture,
              RECT{x, bottom - picture.Height(), x + picture.Width(), bottom}, 255, 1.0f);
}

// The indicator stands on the dock's bottom edge, centred under the icon. Its own size is used
// unless the item's box is smaller, in which case it is scaled down to the limit.
void TDockRenderer::DrawIndicator(const TDock& item, SlotPictures& kept, const RECT& icon) {
  const TGdipBitmap& indicator = context_.Skin.GetImage(SkinElement::Indicator);
  const Size box = ItemBox(item, MakeLayoutInput(context_));
  const int iw = std::min(box.Width, indicator.Width());
  const int ih = std::min(box.Height + kIndicatorReach, indicator.Height());
  const int x = icon.left + (Width(icon) - iw) / 2;
  const int h = DockHeightOf(context_);
  DrawPicture(kept.Indicator, indicator, RECT{x, h - ih, x + iw, h}, 255, 1.0f);
}

// Gathers what moves this item into one value for PlaceSlot. The slide fields are set only for
// SlideItem, and the rise only while LaunchList holds an animation for the item; otherwise they
// stay neutral.
SlotMotion TDockRenderer::MotionOf(const TDock& item) const {
  const DockState& state = context_.State;
  const DockOptions& options = context_.Options;
  const TLaunchAnim* launch = context_.Items.LaunchList.Find(item);
  const RECT slot = SlotOf(item);
  const bool slides = &item == context_.Items.Refs.SlideItem;
  return SlotMotion{.Slot = Rect{slot.left, slot.top, slot.right, slot.bottom},
                    .SlideOffset = slides ? state.SlideOffset : 0,
                    .SlideRight = slides && state.SlideRight,
                    .PileRise = ShowsPile(item) ? kPileRise : 0,
                    .BorderIcon = options.BorderIcon,
                    .Rise = launch != nullptr ? launch->Offset : 0,
                    .Squeezed = Squeezed(launch),
                    .Mirror = options.Dock3D,
                    .ReflectionSpace = options.IconReflectionSpace};
}

void TDockRenderer::DrawItem(TDock* item) {
  if (item == nullptr || Skipped(*item) || !item->DisplayImage || !item->ReflectionImage)
    return;
  const SlotMotion motion = MotionOf(*item);
  const SlotPlacement place = PlaceSlot(motion);
  // Pictures are blended over what the surface holds, so the column must be emptied first;
  // otherwise translucent edges would build up with each redraw.
  EraseColumn(ToRect(motion.Slot));
  // A sliding item is drawn away from its resting slot, so the column it is drawn in has to be
  // cleared too.
  if (item == context_.Items.Refs.SlideItem)
    EraseColumn(ToRect(place.Column));
  // Created empty on the item's first draw and found again by its address later, which lets the
  // scaled pictures be reused between frames.
  SlotPictures& kept = slotPictures_[item];
  if (IsSeparator(*item)) {
    DrawSeparator(*item, kept, ToRect(place.Column));
    return;
  }
  const float brightness = Darkened(*item) ? kDarkened : 1.0f;
  // The reflection goes down first, so that the icon covers it wherever the two overlap.
  if (motion.Mirror) {
    DrawPicture(kept.Reflection, *item->ReflectionImage, ToRect(place.Mirror),
                context_.Options.ReflectionOpacity, brightness);
  }
  DrawPicture(kept.Display, *item->DisplayImage, ToRect(place.Icon), 255, brightness);
  if (item->IsRunning)
    DrawIndicator(*item, kept, ToRect(place.Indicator));
  if (IsStackItem(*item) && item->StackWindow != nullptr && Hooks.PlaceStackWindow)
    Hooks.PlaceStackWindow(*item->StackWindow);
}

}  // namespace qv::win
