#pragma once

#include <cstdint>

#include "core/dock/dock_state.h"
#include "core/dock/item_list.h"

namespace qv {

inline constexpr int32_t kEnterDockIntervalMs = 20;
inline constexpr int32_t kLeaveDockIntervalMs = 30;
// Magnification and caption fade in this many steps (ZoomStep 0..3).
inline constexpr int32_t kZoomFadeSteps = 3;

enum class ZoomPhase { Still, Entering, Leaving };

enum class ZoomRedraw {
  None,
  RelayoutRepaint,              // relayout without rebuild, with repaint
  RelayoutDrawItemsAndCaption,  // relayout without rebuild or forced repaint,
                                // draw all items, DrawCaption, CommitIcons
};

struct ZoomTick {
  bool StopTimer = false;
  ZoomRedraw Redraw = ZoomRedraw::None;
};

// The magnification growing when the pointer enters the dock and shrinking,
// with the caption fading, when it leaves. Each direction has its own timer;
// the phase says which one runs.
class ZoomFade {
 public:
  ZoomFade(ItemRefs& refs, DockState& state) : refs_(refs), state_(state) {}

  // Stop the leave timer, start the enter timer.
  void Enter();
  // False, changing nothing, while the fade-out already runs or nothing is
  // hovered. On true: stop the enter timer, start the leave timer.
  bool Leave();
  ZoomTick EnterTick();
  ZoomTick LeaveTick();
  // Pointer reports are ignored while Leaving.
  ZoomPhase Phase() const { return phase_; }

 private:
  ItemRefs& refs_;
  DockState& state_;
  ZoomPhase phase_ = ZoomPhase::Still;
};

}  // namespace qv
