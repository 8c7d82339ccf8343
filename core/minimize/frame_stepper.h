#pragma once

#include <cstdint>

namespace qv {

inline constexpr int32_t kMinimizeTickMs = 30;

enum class StepDirection { Minimize, Restore };

// What one timer tick asks of the window: draw the frame at `Step`, or stop
// the timer and finish the animation.
struct StepTick {
  bool Draw = false;
  bool Finished = false;
  int32_t Step = 0;

  bool operator==(const StepTick&) const = default;
};

// The step sequence of a minimize (0 up to N) or a restore (N down to 0),
// one step per tick. The first frame is drawn when the animation starts, so
// the ticks carry on from there. N is read at every tick because the option
// may change while a window is in flight.
class FrameStepper {
 public:
  // The step of the frame to draw at once.
  int32_t Start(StepDirection direction, int32_t stepCount);
  StepTick Tick(int32_t stepCount);

  int32_t Step() const { return step_; }
  StepDirection Direction() const { return direction_; }

 private:
  StepDirection direction_ = StepDirection::Minimize;
  int32_t step_ = 0;
};

}  // namespace qv
