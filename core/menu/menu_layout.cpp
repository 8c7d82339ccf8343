/*
 * Works out a menu's size, entry rectangles, hit entry and screen position from plain numbers. The
 * size is measured first because PlaceMenu needs it to choose a direction, and that direction then
 * decides where the rectangles start.
 */
#include "core/menu/menu_layout.h"

#include <algorithm>

namespace qv {
namespace {

constexpr int32_t kBaseHeight = 24;
constexpr int32_t kCaptionMargins = 49;
constexpr int32_t kItemsTop = 7;
constexpr int32_t kItemLeft = 4;
constexpr int32_t kItemRightMargin = 14;

int32_t EntryHeight(const MenuEntryShape& e) {
  return e.Separator ? kMenuSeparatorHeight : kMenuItemHeight;
}

}  // namespace

Size MeasureMenu(std::span<const MenuEntryShape> entries, MenuLevel level) {
  // A root menu gets the triangle's room whichever way it opens, as the direction isn't known yet.
  int32_t height = kBaseHeight + (level == MenuLevel::Root ? kMenuTriangleRoom : 0);
  int32_t widest = 0;
  for (const MenuEntryShape& e : entries) {
    if (!e.Visible) {
      continue;
    }
    widest = std::max(widest, e.CaptionWidth);
    height += EntryHeight(e);
  }
  // A widest caption of 100 gives a width of 149, and MenuItemRects then ends the entries at 135.
  return Size{widest + kCaptionMargins, height};
}

std::vector<Rect> MenuItemRects(std::span<const MenuEntryShape> entries, int32_t width,
                                MenuLevel level, MenuDirection direction) {
  // Opening upwards leaves the room below the entries, so they start at the plain top.
  const bool roomAbove = level == MenuLevel::Root && !OpensUp(direction);
  int32_t top = kItemsTop + (roomAbove ? kMenuTriangleRoom : 0);
  std::vector<Rect> rects;
  rects.reserve(entries.size());
  for (const MenuEntryShape& e : entries) {
    if (!e.Visible) {
      // An empty rectangle keeps the positions in step with the entries, so a hit index is also
      // the entry's index.
      rects.push_back(Rect{});
      continue;
    }
    rects.push_back(Rect{kItemLeft, top, width - kItemRightMargin, top + EntryHeight(e)});
    top += EntryHeight(e);
  }
  return rects;
}

std::optional<int32_t> MenuHitTest(std::span<const MenuEntryShape> entries,
                                   std::span<const Rect> rects, int32_t x, int32_t y) {
  const size_t n = std::min(entries.size(), rects.size());
  for (size_t i = 0; i < n; ++i) {
    if (entries[i].Visible && rects[i].Contains(x, y)) {
      return static_cast<int32_t>(i);
    }
  }
  return std::nullopt;
}

MenuPlacement PlaceMenu(int32_t x, int32_t y, Size size, Size screen,
                        std::optional<int32_t> parentWidth) {
  MenuPlacement p;
  int32_t direction = 0;
  // With a width of 149 on a screen 1920 wide, x = 100 fits and gives Left 83. At x = 1900 it
  // flips to 1779, or to 1620 for a sub-menu whose parent is 149 wide.
  if (x + size.Width < screen.Width) {
    p.Left = x - 17;
  } else {
    direction |= 2;
    p.Left = parentWidth ? x - size.Width - *parentWidth + 18 : x - size.Width + 28;
  }
  // A menu that ends exactly at the screen's bottom still opens down. With height 200 on a 1080
  // screen, y = 1000 flips it to Top 806, or 843 for a sub-menu. Both flips together give
  // direction 3.
  if (y + size.Height > screen.Height) {
    direction |= 1;
    p.Top = y - size.Height + 6 + (parentWidth ? 37 : 0);
  } else {
    p.Top = y + 1;
  }
  p.Direction = static_cast<MenuDirection>(direction);
  return p;
}

}  // namespace qv
