#pragma once

#include <cstdint>

#include "core/anim/bounce_pass.h"
#include "core/dock/launch_list.h"

namespace qv {

inline constexpr int32_t kLaunchBounceIntervalMs = 20;
inline constexpr int32_t kLaunchBounceHeight = 14;

// The icon of a started program rises 14 pixels one per tick, hangs for
// four ticks and falls two pixels per tick. Stacks and folders are left to
// the stack bounce.
class LaunchBounce {
 public:
  explicit LaunchBounce(TLaunchList& list) : list_(list) {}

  BounceTick Tick();

 private:
  TLaunchList& list_;
};

}  // namespace qv
