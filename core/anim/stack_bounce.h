#pragma once

#include <cstdint>

#include "core/anim/bounce_pass.h"
#include "core/dock/launch_list.h"

namespace qv {

inline constexpr int32_t kStackBounceIntervalMs = 10;

// A stack or folder that received files jumps 24 pixels, lands, and bounces
// twice 12 pixels high. Other launched items are left to the launch bounce.
class StackBounce {
 public:
  explicit StackBounce(TLaunchList& list) : list_(list) {}

  BounceTick Tick();

 private:
  TLaunchList& list_;
};

}  // namespace qv
