#include "core/minimize/frame_stepper.h"

namespace qv {

int32_t FrameStepper::Start(StepDirection direction, int32_t stepCount) {
  direction_ = direction;
  step_ = direction == StepDirection::Minimize ? 0 : stepCount;
  return step_;
}

StepTick FrameStepper::Tick(int32_t stepCount) {
  if (direction_ == StepDirection::Minimize) {
    // "Below N" rather than "not N": a step count lowered mid-flight must
    // still end the animation.
    if (step_ < stepCount)
      return {true, false, ++step_};
    return {false, true, step_};
  }
  if (step_ > 0)
    return {true, false, --step_};
  return {false, true, 0};
}

}  // namespace qv
