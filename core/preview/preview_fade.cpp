/*
 * Steps the preview window's fade and the cross-fade between pictures, and times videos, leaving
 * windows and timers to the caller. Open and Close set a direction and a starting step; each Tick
 * then moves one step and returns what the caller must do.
 */
#include "core/preview/preview_fade.h"

#include <algorithm>

namespace qv {

PreviewOpening PreviewFade::Open() {
  if (phase_ == PreviewPhase::Shown)
    return PreviewOpening::LoadNow;
  if (phase_ == PreviewPhase::FadingIn)
    return PreviewOpening::LoadAfterFade;
  phase_ = PreviewPhase::FadingIn;
  step_ = 0;
  return PreviewOpening::PlaceAndFadeIn;
}

bool PreviewFade::Close() {
  if (phase_ == PreviewPhase::Hidden || phase_ == PreviewPhase::FadingOut)
    return false;
  phase_ = PreviewPhase::FadingOut;
  step_ = kPreviewLastFadeStep;
  return true;
}

PreviewFadeTick PreviewFade::Tick() {
  PreviewFadeTick tick;
  switch (phase_) {
    case PreviewPhase::FadingIn:
      // Four ticks raise the step from 0 to 4 and a fifth ends the fade, so opacity 255 lasts one
      // interval before the content loads.
      if (step_ >= kPreviewLastFadeStep) {
        phase_ = PreviewPhase::Shown;
        tick.StopTimer = tick.AlphaOff = tick.LoadContent = true;
      } else {
        ++step_;
        tick.SetAlpha = true;
        tick.Alpha = Alpha();
      }
      return tick;
    case PreviewPhase::FadingOut:
      if (step_ <= 0) {
        phase_ = PreviewPhase::Hidden;
        tick.StopTimer = tick.HideWindow = true;
      } else {
        --step_;
        tick.SetAlpha = true;
        tick.Alpha = Alpha();
      }
      return tick;
    case PreviewPhase::Hidden:
    case PreviewPhase::Shown:
      tick.StopTimer = true;
      return tick;
  }
  return tick;
}

CrossFadeAlphas CrossFadeAlphasAt(int32_t step) {
  const int32_t at = std::clamp(step, 0, kLastCrossFadeStep);
  const float fading = kCrossFadeWeights[at] / 255.0f;
  return {fading, 1.0f - fading};
}

CrossFadeTick PictureCrossFade::Tick() {
  if (!running_)
    return {false, false, true};
  // The sixth tick after Start reaches step 6, where the old picture's weight is 0 and it can be
  // dropped.
  step_ = std::min(step_ + 1, kLastCrossFadeStep);
  const bool done = step_ == kLastCrossFadeStep;
  running_ = !done;
  return {true, done, done};
}

double VideoStartSeconds(int32_t startPercent, double durationSeconds) {
  return startPercent * durationSeconds / 100;
}

bool VideoPlayedOut(int32_t startPercent, double durationSeconds, uint32_t elapsedMs) {
  const double rest = (1 - startPercent / 100.0) * durationSeconds;
  // The negation makes a NaN length count as over, which `rest <= elapsed` would not. Starting at
  // 50 percent of 10 seconds leaves 5, so 5000 ms ends it.
  return !(rest > elapsedMs / 1000.0);
}

}  // namespace qv
