#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/util/geometry_types.h"

namespace qv {

// Where a list opens from the point it was asked to show at. The values are
// the ones the drawing keys on: bit 0 up, bit 1 left.
enum class MenuDirection : int32_t { RightDown = 0, RightUp = 1, LeftDown = 2, LeftUp = 3 };

constexpr bool OpensUp(MenuDirection d) {
  return (static_cast<int32_t>(d) & 1) != 0;
}
constexpr bool OpensLeft(MenuDirection d) {
  return (static_cast<int32_t>(d) & 2) != 0;
}

// A root list carries the pointer triangle; a sub-list hangs off an entry.
enum class MenuLevel { Root, Sub };

// What layout needs of one entry.
struct MenuEntryShape {
  bool Visible = true;
  bool Separator = false;
  int32_t CaptionWidth = 0;
};

inline constexpr int32_t kMenuItemHeight = 18;
inline constexpr int32_t kMenuSeparatorHeight = 3;
inline constexpr int32_t kMenuTriangleRoom = 10;

// The window size a list needs for its visible entries.
Size MeasureMenu(std::span<const MenuEntryShape> entries, MenuLevel level);

// One rectangle per entry in list coordinates; hidden entries get an empty one.
std::vector<Rect> MenuItemRects(std::span<const MenuEntryShape> entries, int32_t width,
                                MenuLevel level, MenuDirection direction);

// The first visible entry whose rectangle holds the point (separators too).
std::optional<int32_t> MenuHitTest(std::span<const MenuEntryShape> entries,
                                   std::span<const Rect> rects, int32_t x, int32_t y);

struct MenuPlacement {
  int32_t Left = 0;
  int32_t Top = 0;
  MenuDirection Direction = MenuDirection::RightDown;

  bool operator==(const MenuPlacement&) const = default;
};

// Where a list of `size` shown at (x, y) goes on a screen of `screen`.
// `parentWidth` is the width of the list a sub-list hangs off; a root has none.
MenuPlacement PlaceMenu(int32_t x, int32_t y, Size size, Size screen,
                        std::optional<int32_t> parentWidth);

}  // namespace qv
