// DrawCaption and ClearCaption: the bubble naming the item under the
// pointer, above its slot.
#include "core/dock/geometry.h"
#include "core/util/rounding.h"
#include "win/dock/dock_renderer.h"
#include "win/dock/item_looks.h"
#include "win/dock/picture_ops.h"

namespace qv::win {
namespace {

// Distance of the bubble's bottom above the hovered icon's box height.
constexpr int kCaptionLift3D = 28;
constexpr int kCaptionLiftFlat = 18;

}  // namespace

// Erases at captionRect_, so it has to run before DrawCaption moves that rectangle.
void TDockRenderer::ClearCaption() {
  if (!context_.State.CaptionShown)
    return;
  context_.State.CaptionShown = false;
  Erase(captionRect_);
}

void TDockRenderer::PrepareCaption(const TDock& item) {
  if (item.Caption.empty())
    return;
  if (deferCaptions_) {
    deferredCaptions_.push_back(item.Caption);
    return;
  }
  // Without a drawing context there is nothing to measure the text on.
  if (IconSurface.Graphics() != nullptr)
    bubble_.For(item.Caption, IconSurface);
}

void TDockRenderer::WarmCaptions() {
  const std::lock_guard lock(repaintLock_);
  std::vector<std::string> captions = std::move(deferredCaptions_);
  // A moved-from vector has no guaranteed contents; clearing it makes sure no caption is warmed
  // twice.
  deferredCaptions_.clear();
  if (IconSurface.Graphics() == nullptr)
    return;
  for (const std::string& caption : captions)
    bubble_.For(caption, IconSurface);
}

void TDockRenderer::DrawCaption() {
  // The old bubble goes first, so each early return below leaves the surface without a caption.
  ClearCaption();
  const DockState& state = context_.State;
  const ItemRefs& refs = context_.Items.Refs;
  TDock* hover = refs.HoverItem;
  if (state.Dragging || state.DropHover || hover == nullptr || hover->Launching)
    return;
  if (context_.MenuShown)
    return;
  if (hover == refs.AddingItem || hover == refs.DeletingItem)
    return;
  // An open stack shows its own captions.
  if (IsStackItem(*hover) && hover->StackWindow != nullptr)
    return;
  // The hook may change the caption, so it runs before the empty check and the bubble lookup.
  if (IsDockletItem(*hover) && Hooks.RefreshDockletCaption)
    Hooks.RefreshDockletCaption(*hover);
  if (hover->Caption.empty())
    return;

  const PixelView bubble = bubble_.For(hover->Caption, IconSurface);
  const int w = bubble.Width;
  const int h = bubble.Height;
  const LayoutInput input = MakeLayoutInput(context_);
  const int lift = input.Dock3D ? kCaptionLift3D : kCaptionLiftFlat;
  const RECT slot = SlotOf(*hover);
  // In a dock 200 high, a 3D icon box of 48 puts the bottom at 200 - (48 + 28) = 124; a bubble 25
  // high then starts at 99.
  captionRect_.bottom = DockHeightOf(context_) - (ItemBox(*hover, input).Height + lift);
  captionRect_.top = captionRect_.bottom - h;
  // Centred on the slot: a bubble 100 wide over a slot 64 wide starts 18 pixels left of it, as (64
  // - 100) / 2 = -18.
  captionRect_.left = slot.left + static_cast<int>(RoundHalfEven(slot.right - slot.left - w, 2));
  captionRect_.right = captionRect_.left + w;

  const PixelView target = ViewOf(IconSurface);
  const ScaleSizing sizing =
      SizingFor(captionRect_, target.Width, target.Height, state.CaptionAlpha, 1.0f);
  scaler_.Scale(bubble, sizing, captionPixels_);
  const PixelView pixels{captionPixels_.data(), sizing.PartWidth(), sizing.PartHeight(),
                         sizing.PartWidth()};
  // The scaled pixels may cover only part of captionRect_; PartLeft and PartTop place that part
  // within it.
  LayOver(pixels, target, captionRect_.left + sizing.PartLeft, captionRect_.top + sizing.PartTop);
  // The flag and captionRect_ together tell the next ClearCaption what to erase, while dirty_
  // makes the next CommitIcons send the bubble.
  context_.State.CaptionShown = true;
  dirty_.Add(captionRect_);
}

}  // namespace qv::win
