#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/dock/dock_item.h"
#include "core/dock/launch_list.h"

namespace qv {

// Stacks and folders that received files bounce with the stack bounce;
// every other launched item with the launch bounce. Each has its own timer.
enum class BounceKind { Launch, Stack };

BounceKind BounceKindOf(const TDock& item);

// Starts the item's bounce and names the one timer to start; nothing when
// the item is already bouncing, which keeps its record as it is.
std::optional<BounceKind> StartBounce(TLaunchList& list, TDock& item);

// One tick of a bounce. When ItemsToDraw is not empty the dock window clears
// the caption, draws each item (raised by its record's offset, if it still
// has one), then draws the caption and commits the icons.
struct BounceTick {
  bool ClearCaptionFirst = false;
  std::vector<TDock*> ItemsToDraw;
  bool DrawCaptionAndCommit = false;
  bool StopTimer = false;
};

// A bounce is a fixed sequence of phases: rising one pixel per tick to a
// height, holding for a number of ticks, falling two pixels per tick to the
// rest. A tick that finds its phase complete moves on without a step.
enum class BounceMove { Rise, Hold, Fall };

struct BouncePhase {
  BounceMove Move = BounceMove::Hold;
  int32_t Limit = 0;  // Rise: the height; Hold: the ticks; Fall: unused
};

// Advances the record by one tick; true once it is past its last phase.
bool StepBounce(TLaunchAnim& record, std::span<const BouncePhase> phases);

// Steps every record of the kind once, from the last to the first, and ends
// the bounces that are over. The timer stops as soon as no record of the
// kind is left.
BounceTick RunBouncePass(TLaunchList& list, BounceKind kind, std::span<const BouncePhase> phases);

}  // namespace qv
