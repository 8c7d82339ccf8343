#include "core/minimize/frame_stepper.h"

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "tests/core/support/sequences.h"

namespace qv {
namespace {

using test::Ramp;

// Runs ticks until the stepper finishes; the frames drawn and the ticks
// taken, the finishing one included.
struct StepRun {
  std::vector<int32_t> Drawn;
  int32_t Ticks = 0;
};

StepRun RunToEnd(FrameStepper& stepper, int32_t stepCount) {
  StepRun run;
  for (int32_t guard = 0; guard < 1000; ++guard) {
    const StepTick tick = stepper.Tick(stepCount);
    ++run.Ticks;
    if (tick.Finished)
      return run;
    EXPECT_TRUE(tick.Draw);
    run.Drawn.push_back(tick.Step);
  }
  ADD_FAILURE() << "never finished";
  return run;
}

TEST(FrameStepperTest, MinimizeDrawsZeroAtOnceThenOneStepPerTick) {
  for (int32_t n : {10, 20, 100}) {
    FrameStepper stepper;
    EXPECT_EQ(stepper.Start(StepDirection::Minimize, n), 0);
    const StepRun run = RunToEnd(stepper, n);
    EXPECT_EQ(run.Drawn, Ramp(1, n, 1));
    // With 10 steps: 11 ticks after the first frame.
    EXPECT_EQ(run.Ticks, n + 1);
    EXPECT_EQ(stepper.Step(), n);
  }
}

TEST(FrameStepperTest, RestoreRunsBackwardsFromTheStepCount) {
  FrameStepper stepper;
  EXPECT_EQ(stepper.Start(StepDirection::Restore, 20), 20);
  const StepRun run = RunToEnd(stepper, 20);
  EXPECT_EQ(run.Drawn, Ramp(19, 0, -1));
  EXPECT_EQ(run.Ticks, 21);
  EXPECT_EQ(stepper.Step(), 0);
}

// The step count is read at every tick; lowering it below the current
// step must end the minimize instead of stepping on for ever.
TEST(FrameStepperTest, AStepCountLoweredMidFlightStillEnds) {
  FrameStepper stepper;
  stepper.Start(StepDirection::Minimize, 50);
  for (int i = 0; i < 30; ++i)
    stepper.Tick(50);
  const StepRun run = RunToEnd(stepper, 10);
  EXPECT_TRUE(run.Drawn.empty());
  EXPECT_EQ(run.Ticks, 1);
}

}  // namespace
}  // namespace qv
