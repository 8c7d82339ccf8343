#include "core/anim/reorder_slide.h"

#include <utility>

#include "core/util/rounding.h"

namespace qv {
namespace {

constexpr int32_t kGlideTravelTicks = kGlideFifths - 1;

int32_t Blend(int32_t from, int32_t to, int32_t fifths) {
  const int64_t num = int64_t{kGlideFifths - fifths} * from + int64_t{fifths} * to;
  return static_cast<int32_t>(RoundHalfEven(num, kGlideFifths));
}

}  // namespace

// The last tick still draws the item, now at its place, so no trace of the
// offset picture stays behind.
SlideTick ReorderSlide::Tick() {
  TDock* sliding = refs_.SlideItem;
  if (sliding == nullptr)
    return SlideTick{.StopTimer = true};
  state_.SlideOffset -= kSlideStep;
  SlideTick tick{.EraseColumnOf = refs_.DragItem, .ItemToDraw = sliding};
  if (state_.SlideOffset < kSlideStep) {
    tick.StopTimer = true;
    refs_.SlideItem = nullptr;
  }
  return tick;
}

void EndMoveGlide::Start(GlidePoint from, GlidePoint to) {
  from_ = from;
  to_ = to;
  step_ = 0;
  running_ = true;
}

// The landing tick leaves the window where the fourth put it: the item
// drawn in its slot takes over from there.
GlideTick EndMoveGlide::Tick() {
  GlideTick tick;
  if (!running_)
    return tick;
  if (step_ < kGlideTravelTicks) {
    ++step_;
    tick.Outcome = GlideOutcome::Moved;
  } else {
    tick.Outcome = GlideOutcome::Landed;
    state_.Dragging = false;
    tick.ItemToDraw = std::exchange(refs_.DragItem, nullptr);
    running_ = false;
  }
  tick.WindowPos = At(step_);
  return tick;
}

GlidePoint EndMoveGlide::At(int32_t fifths) const {
  return GlidePoint{Blend(from_.X, to_.X, fifths), Blend(from_.Y, to_.Y, fifths)};
}

}  // namespace qv
