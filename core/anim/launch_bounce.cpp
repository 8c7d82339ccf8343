#include "core/anim/launch_bounce.h"

namespace qv {
namespace {

// Four ticks at the top: three holding and the one that moves on.
constexpr BouncePhase kLaunchPhases[] = {
    {BounceMove::Rise, kLaunchBounceHeight},
    {BounceMove::Hold, 3},
    {BounceMove::Fall, 0},
};

}  // namespace

BounceTick LaunchBounce::Tick() {
  return RunBouncePass(list_, BounceKind::Launch, kLaunchPhases);
}

}  // namespace qv
