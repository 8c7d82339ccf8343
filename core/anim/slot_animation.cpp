/*
 * Advances three timer-driven animations by one tick per call, keeping progress in the dock state
 * and the moving item in the list's references. An opening slot widens to its target, then usually
 * hands its item to the growing animation; a closing slot narrows until its item is freed. Each
 * tick returns what the caller must do, and a tick without an item just stops its timer.
 */
#include "core/anim/slot_animation.h"

#include "core/dock/magnification.h"

namespace qv {

int32_t SlotTarget(const TDock& item, const LayoutInput& input) {
  if (IsSeparator(item))
    return input.BreakWidth;
  return ItemSize(item, input) + input.BorderIcon;
}

SlotOpening SlotAnimation::TickOpening(const LayoutInput& input) {
  if (items_.Refs.AddingItem == nullptr)
    return SlotOpening{.StopTimer = true};
  const int32_t target = SlotTarget(*items_.Refs.AddingItem, input);
  // Finishes when a full step would overshoot: for a target of 58 the width goes 0, 8 and so on to
  // 56, then straight to 58. A target of 56 is reached by a step, and the following tick finishes.
  if (target - kSlotStep < state_.SlotWidth)
    return FinishOpening(target);
  state_.SlotWidth += kSlotStep;
  return SlotOpening{.RelayoutRepaint = true};
}

// A separator has no icon to grow, and the placeholder of a shell drop must
// stay as it is drawn while the drop hovers.
SlotOpening SlotAnimation::FinishOpening(int32_t target) {
  state_.SlotWidth = target;
  TDock* added = items_.Refs.AddingItem;
  items_.Refs.AddingItem = nullptr;
  SlotOpening step{.StopTimer = true, .RelayoutRepaint = true};
  if (IsSeparator(*added) || added == items_.Refs.DragItem) {
    step.PrepareWithoutDraw = added;
    return step;
  }
  items_.Refs.GrowItem = added;
  state_.GrowStep = 0;
  step.StartGrowTimer = true;
  return step;
}

SlotClosing SlotAnimation::TickClosing() {
  TDock* deleting = items_.Refs.DeletingItem;
  if (deleting == nullptr) {
    state_.SlotWidth = 0;
    return SlotClosing{.StopTimer = true};
  }
  // From 58, seven ticks leave 2, and the eighth frees the item.
  if (state_.SlotWidth >= kSlotStep) {
    state_.SlotWidth -= kSlotStep;
    return SlotClosing{.RelayoutRepaint = true};
  }
  items_.FreeItem(deleting);  // also forgets it as the deleting item
  state_.SlotWidth = 0;
  return SlotClosing{.StopTimer = true, .RelayoutRepaint = true, .SaveItems = true};
}

IconGrowing SlotAnimation::TickGrowing() {
  TDock* growing = items_.Refs.GrowItem;
  if (growing == nullptr) {
    state_.GrowStep = 0;
    return IconGrowing{.StopTimer = true};
  }
  if (state_.GrowStep < kGrowSteps) {
    ++state_.GrowStep;
    return IconGrowing{.PrepareAndDraw = growing};
  }
  state_.GrowStep = 0;
  // Cleared before the caller draws, so the sixth tick's picture is made with no growth in
  // progress.
  items_.Refs.GrowItem = nullptr;
  return IconGrowing{.StopTimer = true, .PrepareAndDraw = growing};
}

}  // namespace qv
