/*
 * Moves the shared dock state between full magnification, ZoomStep 0, and the far end, ZoomStep 3.
 * Enter and Leave set the starting step and phase; the matching tick then advances one step and
 * tells the caller what to redraw and when to stop. A tick in another phase stops its timer and
 * leaves the state alone.
 */
#include "core/anim/zoom_fade.h"

#include "core/util/rounding.h"

namespace qv {
namespace {

constexpr uint8_t kOpaque = 255;

// 255, 170, 85, 0 for steps 0..3.
uint8_t CaptionAlphaAt(int32_t zoomStep) {
  return static_cast<uint8_t>(
      RoundHalfEven(int64_t{kZoomFadeSteps - zoomStep} * kOpaque, kZoomFadeSteps));
}

}  // namespace

void ZoomFade::Enter() {
  state_.ZoomStep = kZoomFadeSteps;
  state_.CaptionAlpha = kOpaque;
  phase_ = ZoomPhase::Entering;
}

bool ZoomFade::Leave() {
  if (phase_ == ZoomPhase::Leaving || refs_.HoverItem == nullptr)
    return false;
  state_.CaptionAlpha = kOpaque;
  state_.ZoomStep = 0;
  phase_ = ZoomPhase::Leaving;
  return true;
}

// Stops on the tick that reaches full magnification rather than one tick
// later, which would only repaint the same picture.
ZoomTick ZoomFade::EnterTick() {
  if (phase_ != ZoomPhase::Entering)
    return ZoomTick{true, ZoomRedraw::None};
  if (state_.ZoomStep > 0)
    --state_.ZoomStep;
  const bool done = state_.ZoomStep == 0;
  if (done)
    phase_ = ZoomPhase::Still;
  return ZoomTick{done, ZoomRedraw::RelayoutRepaint};
}

ZoomTick ZoomFade::LeaveTick() {
  if (phase_ != ZoomPhase::Leaving)
    return ZoomTick{true, ZoomRedraw::None};
  // The alpha comes from the step before it advances, so the first tick still draws the caption at
  // 255.
  state_.CaptionAlpha = CaptionAlphaAt(state_.ZoomStep);
  if (state_.ZoomStep < kZoomFadeSteps) {
    ++state_.ZoomStep;
    return ZoomTick{false, ZoomRedraw::RelayoutDrawItemsAndCaption};
  }
  // The fourth tick ends the fade: steps 1, 2 and 3 are already drawn.
  state_.ZoomStep = 0;
  state_.CaptionAlpha = kOpaque;
  refs_.HoverItem = nullptr;
  phase_ = ZoomPhase::Still;
  return ZoomTick{true, ZoomRedraw::RelayoutDrawItemsAndCaption};
}

}  // namespace qv
