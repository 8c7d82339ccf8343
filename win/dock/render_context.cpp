#include "win/dock/render_context.h"

namespace qv::win {

LayoutInput MakeLayoutInput(const RenderContext& context) {
  LayoutInput input = LayoutInputFromOptions(context.Options);
  // Auto-resize and separator dragging change the resting size; the dock
  // window keeps the current one in its state, not in the options.
  input.IconSize = context.State.IconSize;
  input.BreakWidth = context.Skin.GetImage(SkinElement::Break).Width;
  input.LeftBorderWidth = context.Skin.GetImage(SkinElement::LeftBorder).Width;
  input.RightBorderWidth = context.Skin.GetImage(SkinElement::RightBorder).Width;
  input.WindowWidth = context.ScreenWidth;
  input.ScreenHeight = context.ScreenHeight;
  const ItemRefs& refs = context.Items.Refs;
  input.HoverItem = refs.HoverItem;
  input.HoverFraction = context.State.HoverFraction;
  input.ZoomStep = context.State.ZoomStep;
  input.AddingItem = refs.AddingItem;
  input.DeletingItem = refs.DeletingItem;
  input.SlotWidth = context.State.SlotWidth;
  return input;
}

}  // namespace qv::win
