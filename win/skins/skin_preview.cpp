/*
 * Draws a sample strip of a skin and saves it as a PNG. BuildSkinPreview loads the package into a
 * loader of its own and adds up the strip's width from the skin's pictures. It then draws the
 * panel and puts the icons over it, both laid out from the width of the left border.
 */
#include "win/skins/skin_preview.h"

#include <algorithm>

#include "win/skins/skin_loader.h"
#include "win/graphics/gdip_dib.h"
#include "win/graphics/png_writer.h"

namespace qv {
namespace {

constexpr int kPreviewHeight = 80;

// The source starts at the image's left edge and spans its full height; a smaller sourceWidth
// leaves out columns on the right.
void DrawScaled(TGdipDIB& surface, const TGdipBitmap& image, RECT target, int sourceWidth) {
  surface.DrawBitmap(target, image, RECT{0, 0, sourceWidth, image.Height()});
}

void DrawWhole(TGdipDIB& surface, const TGdipBitmap& image, RECT target) {
  DrawScaled(surface, image, target, image.Width());
}

void DrawPanelPieces(TGdipDIB& s, const TSkinLoader& skin, int width) {
  const int b = kPreviewHeight;
  // The three pieces fill the lower 40 rows, and the middle one is stretched over whatever width
  // the two borders leave.
  const TGdipBitmap& left = skin.GetImage(SkinElement::LeftBorder);
  const TGdipBitmap& middle = skin.GetImage(SkinElement::MiddleBorder);
  const TGdipBitmap& right = skin.GetImage(SkinElement::RightBorder);
  DrawWhole(s, left, RECT{0, b - 40, left.Width(), b});
  // The middle piece's last column is left out, as the dock does when it
  // stretches it, so the preview shows what the dock will.
  DrawScaled(s, middle, RECT{left.Width(), b - 40, width - right.Width(), b}, middle.Width() - 1);
  DrawWhole(s, right, RECT{width - right.Width(), b - 40, width, b});
}

void DrawIcons(TGdipDIB& s, const TSkinLoader& skin) {
  const int b = kPreviewHeight;
  const int l = skin.GetImage(SkinElement::LeftBorder).Width();
  DrawWhole(s, skin.GetImage(SkinElement::MyComputer), RECT{l, 20, l + 50, 70});
  DrawWhole(s, skin.GetImage(SkinElement::ControlPanel), RECT{l + 50, 20, l + 100, 70});
  DrawWhole(s, skin.GetImage(SkinElement::Folder), RECT{l + 100, 20, l + 150, 70});

  const TGdipBitmap& indicator = skin.GetImage(SkinElement::Indicator);
  // The indicator stands on the bottom edge, centred in the first icon's 50 pixels and held to 50
  // by 55. One 20 wide starts at l + 15.
  int w = std::min(indicator.Width(), 50);
  int h = std::min(indicator.Height(), 55);
  int x = l + (50 - w) / 2;
  DrawWhole(s, indicator, RECT{x, b - h, x + w, b});

  const int a = l + 150;
  // The separator keeps its own width, so the four icons after it shift by k.
  const int k = skin.GetImage(SkinElement::Break).Width();
  DrawWhole(s, skin.GetImage(SkinElement::Break), RECT{a, b - 40, a + k, b});
  DrawWhole(s, skin.GetImage(SkinElement::Recycler), RECT{a + k, 20, a + k + 50, 70});
  DrawWhole(s, skin.GetImage(SkinElement::RecyclerFull), RECT{a + k + 50, 20, a + k + 100, 70});
  DrawWhole(s, skin.GetImage(SkinElement::StackOff), RECT{a + k + 100, 20, a + k + 150, 70});
  DrawWhole(s, skin.GetImage(SkinElement::StackOn), RECT{a + k + 150, 20, a + k + 200, 70});
}

}  // namespace

bool BuildSkinPreview(const std::string& package, const std::string& workFolder,
                      const std::string& pngPath) {
  TSkinLoader skin;
  if (!skin.Load(package, workFolder))
    return false;
  // 350 is seven icons of 50, three before the separator and four after. With borders of 10 and 12
  // and a separator of 6 the strip is 378 wide, and the last icon ends at 10 + 150 + 6 + 200 =
  // 366, just where the right border begins.
  int width = skin.GetImage(SkinElement::LeftBorder).Width() +
              skin.GetImage(SkinElement::RightBorder).Width() +
              skin.GetImage(SkinElement::Break).Width() + 350;
  TGdipDIB surface(width, kPreviewHeight);
  surface.Clear();
  DrawPanelPieces(surface, skin, width);
  DrawIcons(surface, skin);
  // The surface's GDI+ view is upright already: no flip before saving.
  return win::SaveAsPng(surface.BitsImage(), pngPath);
}

}  // namespace qv
