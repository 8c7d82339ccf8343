#include "win/dock/render_context.h"

#include "core/pointer/live_layout.h"

namespace qv::win {

LayoutInput MakeLayoutInput(const RenderContext& context) {
  LayoutInput input = LayoutInputFromOptions(context.Options);
  input.BreakWidth = context.Skin.GetImage(SkinElement::Break).Width();
  input.LeftBorderWidth = context.Skin.GetImage(SkinElement::LeftBorder).Width();
  input.RightBorderWidth = context.Skin.GetImage(SkinElement::RightBorder).Width();
  input.WindowWidth = context.ScreenWidth;
  input.ScreenHeight = context.ScreenHeight;
  // Auto-resize and separator dragging change the resting size; the dock
  // window keeps the current one in its state, with the pointer's.
  return LiveLayoutInput(input, context.Items.Refs, context.State);
}

}  // namespace qv::win
