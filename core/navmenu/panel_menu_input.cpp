/*
 * Turns mouse presses, releases and arrow keys into selection, expansion and click events.
 * MouseDown records what lay under the pointer, and MouseUp acts only if the release hits the same
 * thing, or else sends a running drag home. The arrow keys walk through the items and on into
 * neighbouring groups, mostly by way of SelectAndClick. Items and groups are passed around by
 * address, which works because a std::list keeps its elements in place.
 */
#include <cstdlib>
#include <iterator>
#include <utility>

#include "core/navmenu/panel_menu_model.h"

namespace qv::navmenu {

void TPanelMenuModel::MouseDown(int x, int y) {
  pressed_ = true;
  pressedItem_ = ItemAt(x, y);
  pressedGroup_ = GroupAt(x, y);
  pressPoint_ = {x, y};
}

bool TPanelMenuModel::MouseUp(int x, int y) {
  // The press is taken and cleared up front, so no return path leaves it behind and event handlers
  // already see the model without it.
  const bool wasPressed = std::exchange(pressed_, false);
  TXPanelItem* pressedItem = std::exchange(pressedItem_, nullptr);
  TXPanelGroup* pressedGroup = std::exchange(pressedGroup_, nullptr);
  if (dragItem_ != nullptr) {
    // A further release while the picture travels home must not start the return again.
    if (returning_)
      return false;
    FinishSlide();
    returning_ = true;
    return true;
  }
  if (!wasPressed)
    return false;
  // A press on one item and a release on another is no choice at all.
  TXPanelItem* item = ItemAt(x, y);
  if (item != nullptr && item == pressedItem) {
    SelectItem(item);
    events_.ClickItem(*item);
  }
  // A header click is ignored while the group's arrow is still turning.
  if (ExpandGroups && pressedGroup != nullptr && GroupAt(x, y) == pressedGroup &&
      !pressedGroup->Animating)
    SetExpanded(*pressedGroup, !pressedGroup->Expanded);
  return false;
}

void TPanelMenuModel::SelectAndClick(TXPanelItem* item) {
  // Unlike a mouse click, a key that lands on the item already selected reports no click.
  if (item == nullptr || item == selected_)
    return;
  SelectItem(item);
  events_.ClickItem(*item);
}

TXPanelItem* TPanelMenuModel::NextItem(TXPanelItem& item) {
  auto& items = item.Group->Items;
  for (auto it = items.begin(); it != items.end(); ++it)
    if (&*it == &item)
      return std::next(it) == items.end() ? nullptr : &*std::next(it);
  return nullptr;
}

TXPanelItem* TPanelMenuModel::PreviousItem(TXPanelItem& item) {
  auto& items = item.Group->Items;
  for (auto it = items.begin(); it != items.end(); ++it)
    if (&*it == &item)
      return it == items.begin() ? nullptr : &*std::prev(it);
  return nullptr;
}

namespace {
// The group after (step 1) or before (step -1) `group`, or null.
TXPanelGroup* Neighbour(std::list<TXPanelGroup>& groups, const TXPanelGroup& group, int step) {
  for (auto it = groups.begin(); it != groups.end(); ++it) {
    if (&*it != &group)
      continue;
    if (step > 0)
      return std::next(it) == groups.end() ? nullptr : &*std::next(it);
    return it == groups.begin() ? nullptr : &*std::prev(it);
  }
  return nullptr;
}
}  // namespace

void TPanelMenuModel::Key(TMenuKey key) {
  if (groups_.empty())
    return;
  switch (key) {
    case TMenuKey::Down:
      KeyDown();
      break;
    case TMenuKey::Up:
      KeyUp();
      break;
    case TMenuKey::Left:
      KeyLeft();
      break;
    case TMenuKey::Right:
      KeyRight();
      break;
  }
}

void TPanelMenuModel::KeyDown() {
  if (selected_ == nullptr) {
    TXPanelGroup& first = groups_.front();
    if (first.Items.empty())
      return;
    SetExpanded(first, true);
    SelectAndClick(&first.Items.front());
    return;
  }
  if (TXPanelItem* next = NextItem(*selected_)) {
    SelectAndClick(next);
    return;
  }
  TXPanelGroup* group = Neighbour(groups_, *selected_->Group, 1);
  // An empty neighbour stops the walk; groups beyond it are not tried.
  if (group == nullptr || group->Items.empty())
    return;
  SetExpanded(*group, true);
  SelectAndClick(&group->Items.front());
}

void TPanelMenuModel::KeyUp() {
  if (selected_ == nullptr) {
    TXPanelGroup& last = groups_.back();
    if (last.Items.empty())
      return;
    SetExpanded(last, true);
    SelectAndClick(&last.Items.back());
    return;
  }
  if (TXPanelItem* previous = PreviousItem(*selected_)) {
    SelectAndClick(previous);
    return;
  }
  TXPanelGroup* group = Neighbour(groups_, *selected_->Group, -1);
  if (group == nullptr || group->Items.empty())
    return;
  SetExpanded(*group, true);
  SelectAndClick(&group->Items.back());
}

void TPanelMenuModel::KeyLeft() {
  if (selected_ == nullptr)
    return;
  TXPanelGroup& group = *selected_->Group;
  // From the third item, one press selects the first item and the next collapses the group,
  // leaving the selection on the now hidden item.
  if (selected_ != &group.Items.front())
    SelectAndClick(&group.Items.front());
  else
    SetExpanded(group, false);
}

void TPanelMenuModel::KeyRight() {
  if (selected_ == nullptr)
    return;
  TXPanelGroup& group = *selected_->Group;
  if (group.Expanded) {
    // The list holds at least the selected item, so back() is valid.
    SelectAndClick(&group.Items.back());
    return;
  }
  // Expanding has to come first: a collapsed group's items add nothing to the content height that
  // ScrollTo clamps against.
  SetExpanded(group, true);
  ScrollIntoView(*selected_);
}

}  // namespace qv::navmenu
