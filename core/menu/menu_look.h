#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/graphics/argb.h"
#include "core/menu/menu_layout.h"
#include "core/util/geometry_types.h"

namespace qv {

// The fade-in runs through these steps; every faded alpha is scaled by step/3.
inline constexpr int32_t kMenuFadeSteps = 3;

// One entry as the window draws it.
struct MenuRowLook {
  Rect Box;  // list coordinates; empty for a hidden entry
  std::string Caption;
  bool Visible = true;
  bool Separator = false;
  bool Highlighted = false;
  bool Checked = false;
  bool HasSubItems = false;
};

// Everything the window needs to paint a list; no window state is read.
struct MenuListLook {
  Size Extent;
  MenuLevel Level = MenuLevel::Root;
  MenuDirection Direction = MenuDirection::RightDown;
  int32_t FadeStep = 0;
  std::vector<MenuRowLook> Rows;
};

struct MenuPoint {
  int32_t X = 0;
  int32_t Y = 0;

  bool operator==(const MenuPoint&) const = default;
};

// The panel outline: four quarter arcs whose bounding squares start at these
// corners, and on a root list the pointer triangle.
struct MenuPanelShape {
  int32_t ArcSize = 7;
  std::array<MenuPoint, 4> ArcCorners;  // top-left, top-right, bottom-right, bottom-left
  bool HasTriangle = false;
  std::array<MenuPoint, 3> Triangle;
  // The panel is laid out in a (surface less 8) box; the shadow bitmap has that size.
  Size Inner;
};

MenuPanelShape PanelShapeFor(Size surface, MenuLevel level, MenuDirection direction);

// round(step * alpha / 3), halves to even.
uint8_t FadeAlpha(uint8_t alpha, int32_t step);

Argb MenuPanelColour(int32_t step);
Argb MenuSeparatorColour(int32_t step);
Argb MenuCaptionColour(int32_t step, bool highlighted);
Argb MenuMarkColour(int32_t step, bool highlighted);  // arrow and check mark
Argb MenuHighlightTop(int32_t step);
Argb MenuHighlightBottom();

// The caption box inside an entry's rectangle.
Rect MenuCaptionBox(const Rect& item);
// The sub-menu arrow, at the right of the caption box.
std::array<MenuPoint, 3> MenuArrow(const Rect& captionBox);
// The check mark's two strokes: (0, 1) then (1, 2), in the left margin.
std::array<MenuPoint, 3> MenuCheckMark(const Rect& captionBox);

}  // namespace qv
