/*
 * Works out the shapes and colours of a list as plain numbers, without drawing or keeping state.
 * The panel outline follows from surface size, level and direction, and a row's marks from its
 * caption box. Faded colours get their alpha from FadeAlpha, so they brighten in step.
 */
#include "core/menu/menu_look.h"

#include "core/util/rounding.h"

namespace qv {

MenuPanelShape PanelShapeFor(Size surface, MenuLevel level, MenuDirection direction) {
  const int32_t w = surface.Width - 8;
  const int32_t h = surface.Height - 8;
  const bool root = level == MenuLevel::Root;
  const bool up = OpensUp(direction);
  // A root gives up 10 pixels on the triangle's side. A surface 108 high has h = 100: opening down
  // gives t = 13 and b = 100, opening up t = 3 and b = 90.
  const int32_t t = root && !up ? 13 : 3;
  const int32_t b = root && up ? h - 10 : h;

  MenuPanelShape s;
  s.Inner = Size{w, h};
  s.ArcCorners = {MenuPoint{3, t}, MenuPoint{w - 13, t}, MenuPoint{w - 13, b - 13},
                  MenuPoint{3, b - 13}};
  s.HasTriangle = root;
  if (!root) {
    return s;
  }
  switch (direction) {
    case MenuDirection::RightDown:
      s.Triangle = {MenuPoint{7, 13}, MenuPoint{27, 13}, MenuPoint{17, 3}};
      break;
    case MenuDirection::RightUp:
      // The base lies where the lower arcs end: with h = 100 they start at 77 and are 7 high, so
      // they end at 84, which is h - 16.
      s.Triangle = {MenuPoint{7, h - 16}, MenuPoint{27, h - 16}, MenuPoint{17, h - 5}};
      break;
    case MenuDirection::LeftDown:
      s.Triangle = {MenuPoint{w - 10, 13}, MenuPoint{w - 30, 13}, MenuPoint{w - 20, 3}};
      break;
    case MenuDirection::LeftUp:
      s.Triangle = {MenuPoint{w - 10, h - 16}, MenuPoint{w - 30, h - 16}, MenuPoint{w - 20, h - 5}};
      break;
  }
  return s;
}

uint8_t FadeAlpha(uint8_t alpha, int32_t step) {
  // Alpha 230 becomes 0, 77, 153 and 230 over steps 0 to 3; a larger step could overflow the byte.
  return static_cast<uint8_t>(RoundHalfEven(int64_t{step} * alpha, kMenuFadeSteps));
}

Argb MenuPanelColour(int32_t step) {
  return ComposeArgb(FadeAlpha(230, step), 230, 230, 230);
}

Argb MenuSeparatorColour(int32_t step) {
  return ComposeArgb(FadeAlpha(230, step), 192, 192, 192);
}

Argb MenuCaptionColour(int32_t step, bool highlighted) {
  return highlighted ? ComposeArgb(FadeAlpha(255, step), 240, 240, 240)
                     : ComposeArgb(FadeAlpha(255, step), 0, 0, 0);
}

Argb MenuMarkColour(int32_t step, bool highlighted) {
  return highlighted ? ComposeArgb(FadeAlpha(255, step), 240, 240, 240)
                     : ComposeArgb(FadeAlpha(255, step), 80, 80, 80);
}

Argb MenuHighlightTop(int32_t step) {
  return ComposeArgb(FadeAlpha(255, step), 96, 160, 255);
}

// The bottom of the highlight is opaque from the first step on.
Argb MenuHighlightBottom() {
  return ComposeArgb(255, 32, 96, 255);
}

Rect MenuCaptionBox(const Rect& item) {
  return Rect{item.Left + 15, item.Top, item.Right - 10, item.Bottom};
}

std::array<MenuPoint, 3> MenuArrow(const Rect& c) {
  return {MenuPoint{c.Right + 1, c.Top + 4}, MenuPoint{c.Right + 6, c.Top + 9},
          MenuPoint{c.Right + 1, c.Bottom - 4}};
}

std::array<MenuPoint, 3> MenuCheckMark(const Rect& c) {
  // The x values are fixed and do not follow c.Left; only the height follows the row.
  return {MenuPoint{8, c.Bottom - 10}, MenuPoint{11, c.Bottom - 6}, MenuPoint{16, c.Top + 5}};
}

}  // namespace qv
