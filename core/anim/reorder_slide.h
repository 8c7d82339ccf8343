#pragma once

#include <cstdint>

#include "core/dock/dock_item.h"
#include "core/dock/dock_state.h"
#include "core/dock/item_list.h"

namespace qv {

inline constexpr int32_t kSlideIntervalMs = 20;
inline constexpr int32_t kSlideStep = 5;
inline constexpr int32_t kGlideIntervalMs = 30;
// The drop glides in fifths: four ticks of travel, then one into the slot.
inline constexpr int32_t kGlideFifths = 5;

// One tick of the item sliding over to open the gap for a dragged icon, in
// the order the dock window carries it out, then CommitIcons.
struct SlideTick {
  bool StopTimer = false;
  TDock* EraseColumnOf = nullptr;  // erase the column of this item's slot
  TDock* ItemToDraw = nullptr;     // DrawItem; offset while it is still sliding
};

// The slide of SlideItem during a reorder drag. The reorder step sets
// SlideItem, SlideOffset and SlideRight and starts the timer.
class ReorderSlide {
 public:
  ReorderSlide(ItemRefs& refs, DockState& state) : refs_(refs), state_(state) {}

  SlideTick Tick();

 private:
  ItemRefs& refs_;
  DockState& state_;
};

struct GlidePoint {
  int32_t X = 0;
  int32_t Y = 0;

  bool operator==(const GlidePoint&) const = default;
};

enum class GlideOutcome {
  Moved,   // move the drag window to WindowPos
  Landed,  // the drag window shows nothing any more and moves to WindowPos;
           // draw ItemToDraw (if any), DrawCaption, CommitIcons, hide the
           // drag window, stop the timer
  Idle,    // no glide runs: stop the timer
};

// One tick of the dropped icon gliding into its slot.
struct GlideTick {
  GlideOutcome Outcome = GlideOutcome::Idle;
  GlidePoint WindowPos;  // the drag window's new left and top
  TDock* ItemToDraw = nullptr;
};

// The glide of the drag window from where the icon was dropped to the slot
// the dragged item now has.
class EndMoveGlide {
 public:
  EndMoveGlide(ItemRefs& refs, DockState& state) : refs_(refs), state_(state) {}

  // Both points in screen pixels; the caller starts the timer.
  void Start(GlidePoint from, GlidePoint to);
  GlideTick Tick();
  // Hover processing waits while the icon glides.
  bool Running() const { return running_; }

 private:
  GlidePoint At(int32_t fifths) const;

  ItemRefs& refs_;
  DockState& state_;
  GlidePoint from_;
  GlidePoint to_;
  int32_t step_ = 0;
  bool running_ = false;
};

}  // namespace qv
