/*
 * Works out the dock's slide as a state machine: each call updates the shared hide state and
 * returns a step for the caller to carry out on its timer and windows. Arming leads from shown to
 * waiting, and ticks then lead through hiding; SlideIn starts the showing state, which ticks end
 * in shown. No position is kept here, so a returned Top must be applied before the next tick
 * measures from it.
 */
#include "core/anim/panel_slide.h"

#include <algorithm>
#include <limits>

namespace qv {
namespace {

PanelStep StartTimer(int32_t intervalMs) {
  return PanelStep{PanelTimer::Start, intervalMs, std::nullopt, PanelWindows::Keep};
}

PanelStep MoveTo(int32_t top) {
  return PanelStep{PanelTimer::Keep, 0, top, PanelWindows::Keep};
}

}  // namespace

PanelStep PanelSlide::ShowAtOnce(int32_t shownTop) {
  state_.Hide = HideState::Shown;
  return PanelStep{PanelTimer::Stop, 0, shownTop, PanelWindows::Keep};
}

PanelStep PanelSlide::ArmAutoHide(int32_t panelHideInSeconds) {
  if (panelHideInSeconds <= 0 || state_.Hide != HideState::Shown)
    return PanelStep{};
  state_.Hide = HideState::WaitingToHide;
  // Multiplied in 64 bits and capped, because from 2147484 seconds up the milliseconds no longer
  // fit the 32-bit interval.
  const int64_t ms =
      std::min<int64_t>(int64_t{panelHideInSeconds} * 1000, std::numeric_limits<int32_t>::max());
  return StartTimer(static_cast<int32_t>(ms));
}

PanelStep PanelSlide::SlideIn(int32_t screenHeight) {
  state_.Hide = HideState::Showing;
  PanelStep step = StartTimer(kPanelShowIntervalMs);
  step.Top = screenHeight;
  return step;
}

PanelStep PanelSlide::Tick(const PanelPlacement& placement) {
  switch (state_.Hide) {
    case HideState::WaitingToHide:
      // This tick only ends the wait and changes the interval; sinking begins with the next one.
      state_.Hide = HideState::Hiding;
      return StartTimer(kPanelHideIntervalMs);
    case HideState::Hiding:
      return Sink(placement);
    case HideState::Showing:
      return Rise(placement);
    case HideState::Shown:
      break;
  }
  // Nothing left to move, so the timer need not wake the dock again.
  return PanelStep{PanelTimer::Stop, 0, std::nullopt, PanelWindows::Keep};
}

// The dock stays in the hiding state once gone, so only showing it at once
// brings it back.
PanelStep PanelSlide::Sink(const PanelPlacement& placement) {
  const int32_t top = placement.Top + kPanelSinkStep;
  // With a screen height of 1080, a top of 1077 moves to 1080 and stays visible for one more tick;
  // from 1078 the sum is 1081, so the dock is put at 1080 and hidden.
  if (top <= placement.ScreenHeight)
    return MoveTo(top);
  return PanelStep{PanelTimer::Stop, 0, placement.ScreenHeight, PanelWindows::Hide};
}

PanelStep PanelSlide::Rise(const PanelPlacement& placement) {
  const int32_t top = placement.Top - kPanelRiseStep;
  if (top >= placement.ShownTop)
    return MoveTo(top);
  state_.Hide = HideState::Shown;
  return PanelStep{PanelTimer::Stop, 0, placement.ShownTop, PanelWindows::Keep};
}

}  // namespace qv
