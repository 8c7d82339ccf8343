#pragma once

#include <cstdint>
#include <optional>

#include "core/config/dock_options.h"
#include "core/dock/dock_state.h"
#include "core/dock/layout_input.h"
#include "core/pointer/pointer_state.h"
#include "core/util/geometry_types.h"

namespace qv {

// The icon sizes a dragged separator can set: above the smallest and up to
// the largest the options allow.
inline constexpr int32_t kResizeAboveIconSize = 31;
inline constexpr int32_t kResizeMaxIconSize = 500;

struct ResizeOutcome {
  int32_t IconSize = 0;       // resting and configured size
  int32_t LargeIconSize = 0;  // grown along when magnification would shrink icons
  Rect WindowBounds;          // both dock windows, screen coordinates
};

// One step of dragging a separator from the anchor to the pointer (screen
// points): dragging up by n pixels makes the icons n pixels larger, and the
// windows keep their room above the largest icon. Nothing when the new
// size would leave the allowed range. `input` is the live layout.
std::optional<ResizeOutcome> ResizeStep(const LayoutInput& input, PointerPoint anchor,
                                        PointerPoint pointer);

// Takes the step's sizes into the options and the state and anchors the
// next step at the pointer. The caller then moves both windows to
// WindowBounds, resizes both surfaces to it and lays the dock out again
// (without rebuild, with repaint).
void ApplyResizeStep(const ResizeOutcome& step, PointerPoint pointer, DockOptions& options,
                     DockState& state, PointerState& pointerState);

}  // namespace qv
