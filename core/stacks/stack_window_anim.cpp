/*
 * Runs a window's show and hide as a phase plus a step counter that moves between 0 and steps_.
 * Open and Close start a phase, and the matching tick moves it on and returns what the caller has
 * to do. A tick outside its phase changes nothing.
 */
#include "core/stacks/stack_window_anim.h"

#include <algorithm>

#include "core/stacks/stack_window_round.h"

namespace qv {

void StackAnimation::Open() {
  step_ = 0;
  busy_ = true;
  closeWhenShown_ = false;
  phase_ = StackPhase::Showing;
}

ShowTick StackAnimation::TickShow() {
  if (phase_ != StackPhase::Showing)
    return ShowTick::Idle;
  // The last step and the end are separate ticks: two steps give Stepped, Stepped, Shown.
  if (step_ < steps_) {
    ++step_;
    return ShowTick::Stepped;
  }
  step_ = steps_;
  busy_ = false;
  phase_ = StackPhase::Shown;
  return closeWhenShown_ ? ShowTick::ShownThenClose : ShowTick::Shown;
}

bool StackAnimation::Close() {
  if (phase_ == StackPhase::Hidden)
    return false;
  step_ = steps_;
  busy_ = true;
  closeWhenShown_ = false;
  phase_ = StackPhase::Hiding;
  return true;
}

HideTick StackAnimation::TickHide() {
  if (phase_ != StackPhase::Hiding)
    return HideTick::Idle;
  if (step_ > 0) {
    --step_;
    return HideTick::Stepped;
  }
  busy_ = false;
  phase_ = StackPhase::Hidden;
  return HideTick::Hidden;
}

void StackAnimation::Vanish() {
  step_ = 0;
  busy_ = false;
  closeWhenShown_ = false;
  phase_ = StackPhase::Hidden;
}

uint8_t StackEntryOpacity(int32_t step, int32_t steps, uint8_t showAlpha, uint8_t windowAlpha) {
  if (windowAlpha != kActiveStackAlpha)
    return windowAlpha;
  const int32_t t = std::max(steps, 1);
  const double w = static_cast<double>(std::clamp(step, 0, t)) / t;
  // With 8 steps and showAlpha 100, step 4 gives 0.5 * 155 + 100 = 177.5, rounded to 178.
  return static_cast<uint8_t>(std::clamp(RoundEven(w * (255 - showAlpha) + showAlpha), 0, 255));
}

}  // namespace qv
