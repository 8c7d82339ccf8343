#include "core/pointer/resize.h"

namespace qv {

std::optional<ResizeOutcome> ResizeStep(const LayoutInput& input, PointerPoint anchor,
                                        PointerPoint pointer) {
  const int32_t size = input.IconSize + anchor.Y - pointer.Y;
  if (size <= kResizeAboveIconSize || size > kResizeMaxIconSize)
    return std::nullopt;
  ResizeOutcome step;
  step.IconSize = size;
  step.LargeIconSize = input.LargeIconSize;
  // The magnified size must never fall below the resting one; without
  // magnification it is left as the options dialog set it.
  if (input.Magnification && input.LargeIconSize < size)
    step.LargeIconSize = size;
  const int32_t height = DockWindowHeight(step.LargeIconSize);
  const int32_t top = input.ScreenHeight - input.PanelOffset - height;
  step.WindowBounds = Rect{0, top, input.WindowWidth, top + height};
  return step;
}

void ApplyResizeStep(const ResizeOutcome& step, PointerPoint pointer, DockOptions& options,
                     DockState& state, PointerState& pointerState) {
  options.ConfiguredIconSize = step.IconSize;
  options.LargeIconSize = step.LargeIconSize;
  state.IconSize = step.IconSize;
  pointerState.ResizeAnchor = pointer;
}

}  // namespace qv
