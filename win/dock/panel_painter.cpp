// DrawPanel: the skin's shelf under the icons.
#include "win/dock/dock_renderer.h"

namespace qv::win {
namespace {

constexpr int kPanel3DHeight = 40;
// The flat panel reaches this far above the resting icons' base.
constexpr int kFlatPanelMargin = 16;

// Copies of the middle piece side by side from `left`, and a cut copy
// filling what is left up to `right`.
void TileMiddle(TGdipDIB& surface, const TGdipBitmap& middle, int left, int right, int top,
                int bottom) {
  const int mw = middle.Width();
  int x = left;
  for (; x + mw <= right; x += mw)
    surface.DrawBitmap(RECT{x, top, x + mw, bottom}, middle, middle.BoundsRect());
  if (x < right)
    surface.DrawBitmap(RECT{x, top, right, bottom}, middle, RECT{0, 0, right - x, middle.Height()});
}

}  // namespace

void TDockRenderer::DrawPanel(PanelPush push) {
  const TSkinLoader& skin = context_.Skin;
  const TGdipBitmap& leftBorder = skin.GetImage(SkinElement::LeftBorder);
  const TGdipBitmap& middle = skin.GetImage(SkinElement::MiddleBorder);
  const TGdipBitmap& rightBorder = skin.GetImage(SkinElement::RightBorder);
  const int h = DockHeightOf(context_);
  const int top =
      h - (context_.Options.Dock3D ? kPanel3DHeight : context_.State.IconSize + kFlatPanelMargin);
  const int left = context_.State.PanelLeft;
  const int right = left + context_.State.PanelWidth;
  const int innerLeft = left + leftBorder.Width();
  const int innerRight = right - rightBorder.Width();

  PanelSurface.Clear();
  PanelSurface.SetAlpha(context_.Options.PanelOpacity);
  PanelSurface.DrawBitmap(RECT{left, top, innerLeft, h}, leftBorder, leftBorder.BoundsRect());
  if (skin.TileMiddle && middle.Width() > 0 && middle.Width() < innerRight - innerLeft)
    TileMiddle(PanelSurface, middle, innerLeft, innerRight, top, h);
  else
    PanelSurface.DrawBitmap(RECT{innerLeft, top, innerRight, h}, middle,
                            RECT{0, 0, middle.Width() - 1, middle.Height()});
  PanelSurface.DrawBitmap(RECT{innerRight, top, right, h}, rightBorder, rightBorder.BoundsRect());
  if (push == PanelPush::Now)
    CommitPanel();
}

}  // namespace qv::win
