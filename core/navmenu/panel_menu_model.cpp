/*
 * Keeps the groups and items, works out where they lie, and holds the scroll offset, selection and
 * expansion that the mouse, key and drag code build on. Rectangles are computed from the lists on
 * request rather than stored, so a layout change needs only ClampScroll and a repaint. Hit tests
 * add scrollOffset_ to a client y to reach content coordinates. SetExpanded starts an arrow timer
 * through the events object, whose owner then calls TickArrow until it returns false.
 */
#include "core/navmenu/panel_menu_model.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace qv::navmenu {

TXPanelGroup& TPanelMenuModel::AddGroup() {
  TXPanelGroup& group = groups_.emplace_back();
  events_.Repaint();
  return group;
}

TXPanelItem& TPanelMenuModel::AddItem(TXPanelGroup& group) {
  TXPanelItem& item = group.Items.emplace_back();
  item.Group = &group;
  ClampScroll();
  events_.Repaint();
  return item;
}

void TPanelMenuModel::DeleteItem(TXPanelItem& item) {
  // Nothing may keep pointing at the item once it is gone.
  if (selected_ == &item)
    selected_ = nullptr;
  if (pressedItem_ == &item)
    pressedItem_ = nullptr;
  if (slideItem_ == &item)
    FinishSlide();
  if (dragItem_ == &item)
    EndDrag();
  auto& items = item.Group->Items;
  // Matches by address, so items with equal captions stay. The item reference dangles from here
  // on, and nothing below may read it.
  items.remove_if([&](const TXPanelItem& i) { return &i == &item; });
  ClampScroll();
  events_.Repaint();
}

void TPanelMenuModel::DeleteGroup(TXPanelGroup& group) {
  // Items go one by one through DeleteItem, so that selection, press, slide and drag let go of
  // them.
  while (!group.Items.empty())
    DeleteItem(group.Items.front());
  // The timer must stop while the group still exists, because the event receives a reference to
  // it.
  if (group.Animating) {
    group.Animating = false;
    events_.StopArrowTimer(group);
  }
  if (pressedGroup_ == &group)
    pressedGroup_ = nullptr;
  groups_.remove_if([&](const TXPanelGroup& g) { return &g == &group; });
  ClampScroll();
  events_.Repaint();
}

void TPanelMenuModel::Clear() {
  while (!groups_.empty())
    DeleteGroup(groups_.front());
}

void TPanelMenuModel::SetItemHeight(int height) {
  if (height == itemHeight_ || height <= 0)
    return;
  itemHeight_ = height;
  ClampScroll();
  events_.Repaint();
}

void TPanelMenuModel::SetSize(int width, int height) {
  width_ = width;
  height_ = height;
  ClampScroll();
  events_.Repaint();
}

int TPanelMenuModel::ContentHeight() const {
  int bottom = 0;
  int y = 0;
  for (const TXPanelGroup& group : groups_) {
    y += kHeaderHeight;
    if (group.Expanded)
      y += itemHeight_ * static_cast<int>(group.Items.size());
    // Taken before the gap is added, so none trails the last group: two collapsed groups come to
    // 16 + 10 + 16 = 42.
    bottom = y;
    y += kGroupGap;
  }
  return bottom;
}

int TPanelMenuModel::Right() const {
  int right = width_ - (ShowBorders ? 1 : 0);
  // NeedsScroll looks at heights alone, so narrowing the items for the bar cannot change its
  // answer.
  if (NeedsScroll())
    right -= ScrollBarWidth;
  return right;
}

Rect TPanelMenuModel::GroupRect(const TXPanelGroup& group) const {
  int y = 0;
  for (const TXPanelGroup& g : groups_) {
    if (&g == &group)
      return Rect{Left(), y, Right(), y + kHeaderHeight};
    y += kHeaderHeight + kGroupGap;
    if (g.Expanded)
      y += itemHeight_ * static_cast<int>(g.Items.size());
  }
  return {};
}

Rect TPanelMenuModel::ItemRect(const TXPanelItem& item) const {
  const Rect header = GroupRect(*item.Group);
  int top = header.Bottom;
  for (const TXPanelItem& i : item.Group->Items) {
    if (&i == &item)
      return Rect{header.Left, top, header.Right, top + itemHeight_};
    top += itemHeight_;
  }
  return {};
}

TXPanelGroup* TPanelMenuModel::GroupAt(int x, int y) {
  for (TXPanelGroup& group : groups_)
    if (GroupRect(group).Contains(x, y + scrollOffset_))
      return &group;
  return nullptr;
}

TXPanelItem* TPanelMenuModel::ItemAt(int x, int y) {
  for (TXPanelGroup& group : groups_) {
    // ItemRect gives collapsed items a place too, overlapping the groups below, so without this
    // they would catch hits.
    if (!group.Expanded)
      continue;
    for (TXPanelItem& item : group.Items)
      if (ItemRect(item).Contains(x, y + scrollOffset_))
        return &item;
  }
  return nullptr;
}

Rect TPanelMenuModel::ScrollBarRect() const {
  if (!NeedsScroll() || ScrollBarWidth <= 0)
    return {};
  const int right = width_ - (ShowBorders ? 1 : 0);
  return Rect{right - ScrollBarWidth, 0, right, height_};
}

int TPanelMenuModel::MaxScroll() const {
  return std::max(0, ContentHeight() - height_);
}

void TPanelMenuModel::ClampScroll() {
  // Content of 300 in a height of 200 scrolls to 100 at most; if it shrinks to 250, an offset of
  // 100 drops to 50.
  scrollOffset_ = NeedsScroll() ? std::clamp(scrollOffset_, 0, MaxScroll()) : 0;
}

void TPanelMenuModel::ScrollTo(int y) {
  y = NeedsScroll() ? std::clamp(y, 0, MaxScroll()) : 0;
  if (y == scrollOffset_)
    return;
  scrollOffset_ = y;
  events_.Repaint();
}

void TPanelMenuModel::SelectItem(TXPanelItem* item) {
  if (item == selected_)
    return;
  // Set before SetExpanded, whose ClickGroup event may run a handler that asks for the selection.
  selected_ = item;
  if (item != nullptr) {
    SetExpanded(*item->Group, true);
    ScrollIntoView(*item);
  }
  events_.Repaint();
}

void TPanelMenuModel::ScrollIntoView(const TXPanelItem& item) {
  const Rect rect = ItemRect(item);
  // Scrolls no further than needed: an item from 210 to 226 in a height of 200 moves the offset
  // from 0 to 26.
  if (rect.Top < scrollOffset_)
    ScrollTo(rect.Top);
  else if (rect.Bottom > scrollOffset_ + height_)
    ScrollTo(rect.Bottom - height_);
}

int TPanelMenuModel::NextTimerId() {
  const int id = nextTimerId_;
  // Wraps back to the first id before the increment could overflow.
  nextTimerId_ = nextTimerId_ == INT_MAX ? 10 : nextTimerId_ + 1;
  return id;
}

void TPanelMenuModel::SetExpanded(TXPanelGroup& group, bool expanded) {
  // An empty group keeps the state it has, and no event fires for it.
  if (group.Expanded == expanded || group.Items.empty())
    return;
  group.Expanded = expanded;
  ClampScroll();
  events_.Repaint();
  // A turn already under way keeps its timer and heads the other way.
  if (!group.Animating) {
    group.Animating = true;
    group.TimerID = NextTimerId();
    events_.StartArrowTimer(group);
  }
  events_.ClickGroup(group);
}

bool TPanelMenuModel::TickArrow(TXPanelGroup& group) {
  // The target is read afresh on each tick, so a turn can reverse midway: collapsing at step 2
  // takes two more ticks, through 1 to 0.
  const int target = group.Expanded ? kArrowSteps : 0;
  if (group.ArrowStep < target)
    ++group.ArrowStep;
  else if (group.ArrowStep > target)
    --group.ArrowStep;
  events_.Repaint();
  if (group.ArrowStep != target)
    return true;
  if (group.Animating) {
    group.Animating = false;
    events_.StopArrowTimer(group);
  }
  return false;
}

void TPanelMenuModel::Wheel(int delta) {
  // One item height per call, whatever the size of delta; a delta of 0 scrolls down.
  ScrollTo(scrollOffset_ + (delta <= 0 ? itemHeight_ : -itemHeight_));
}

}  // namespace qv::navmenu
