/*
 * Carries an item drag from the first move past the threshold, through reordering inside the
 * item's own group, to the picture's return. MouseMove builds on the press that MouseDown
 * recorded; once MouseUp has set returning_, moves reorder nothing until EndDrag clears the drag.
 * Only one item slides at a time, so a new swap finishes the previous slide first.
 */
#include <cstdlib>

#include "core/navmenu/panel_menu_model.h"
#include "core/util/rounding.h"

namespace qv::navmenu {

namespace {
// A wobble of the hand is not a drag.
constexpr int kDragThreshold = 3;
constexpr int kSlideLastFrame = 5;
}  // namespace

TDragStart TPanelMenuModel::MouseMove(int x, int y) {
  if (dragItem_ != nullptr) {
    if (!returning_)
      DragOver(x, y);
    return {};
  }
  if (!MoveItems || !pressed_ || pressedItem_ == nullptr)
    return {};
  if (std::abs(x - pressPoint_.X) <= kDragThreshold &&
      std::abs(y - pressPoint_.Y) <= kDragThreshold)
    return {};
  dragItem_ = pressedItem_;
  const Rect rect = ItemRect(*dragItem_);
  events_.Repaint();
  // ItemRect is in content coordinates, so the scroll offset comes off before comparing with the
  // client-pixel press point.
  return TDragStart{dragItem_, rect.Left - pressPoint_.X + 6,
                    rect.Top - scrollOffset_ - pressPoint_.Y};
}

void TPanelMenuModel::DragOver(int x, int y) {
  TXPanelItem* target = ItemAt(x, y);
  if (target == nullptr || target == dragItem_ || target->Group != dragItem_->Group)
    return;
  FinishSlide();
  auto& items = dragItem_->Group->Items;
  auto dragged = items.end();
  auto over = items.end();
  for (auto it = items.begin(); it != items.end(); ++it) {
    if (&*it == dragItem_)
      dragged = it;
    if (&*it == target)
      over = it;
  }
  // The dragged item goes before the target, except when the target is its next neighbour, where
  // that would move nothing: in A B C, A over B gives B A C.
  const bool targetWasNext = std::next(dragged) == over;
  // splice keeps every item's address: the pointers held elsewhere stay good.
  items.splice(targetWasNext ? std::next(over) : over, items, dragged);
  slideItem_ = target;
  slideStep_ = 0;
  slideFromBelow_ = targetWasNext;
  events_.StartSlideTimer();
  events_.Repaint();
}

TMenuPoint TPanelMenuModel::DragHome() const {
  if (dragItem_ == nullptr)
    return {};
  const Rect rect = ItemRect(*dragItem_);
  return {rect.Left + 6, rect.Top - scrollOffset_};
}

void TPanelMenuModel::EndDrag() {
  FinishSlide();
  dragItem_ = nullptr;
  returning_ = false;
  events_.Repaint();
}

int TPanelMenuModel::SlideOffset(const TXPanelItem& item) const {
  if (&item != slideItem_)
    return 0;
  // With a height of 20, step 2 gives 12 when sliding up from below and -12 when sliding down from
  // above; both reach 0 at step 5.
  if (slideFromBelow_)
    return static_cast<int>(
        RoundHalfEven((kSlideLastFrame - slideStep_) * itemHeight_, kSlideLastFrame));
  return static_cast<int>(RoundHalfEven(slideStep_ * itemHeight_, kSlideLastFrame)) - itemHeight_;
}

bool TPanelMenuModel::TickSlide() {
  if (slideItem_ == nullptr)
    return false;
  if (slideStep_ >= kSlideLastFrame) {
    FinishSlide();
    return false;
  }
  ++slideStep_;
  events_.Repaint();
  return true;
}

void TPanelMenuModel::FinishSlide() {
  if (slideItem_ == nullptr)
    return;
  slideItem_ = nullptr;
  slideStep_ = 0;
  events_.StopSlideTimer();
  events_.Repaint();
}

}  // namespace qv::navmenu
