/*
 * Each tick hands the launch list and a fixed phase table to the shared bounce pass, keeping no
 * progress here.
 */
#include "core/anim/stack_bounce.h"

namespace qv {
namespace {

constexpr BouncePhase kStackPhases[] = {
    {BounceMove::Rise, 24}, {BounceMove::Hold, 2}, {BounceMove::Fall, 0},  {BounceMove::Rise, 12},
    {BounceMove::Hold, 2},  {BounceMove::Fall, 0}, {BounceMove::Rise, 12}, {BounceMove::Fall, 0},
};

}  // namespace

BounceTick StackBounce::Tick() {
  return RunBouncePass(list_, BounceKind::Stack, kStackPhases);
}

}  // namespace qv
