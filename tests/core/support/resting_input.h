#pragma once

#include "core/dock/layout_input.h"

namespace qv::test {

// A dock at rest: 48 px icons, 96 magnified, 4 px between slots, 20 px
// separators.
inline LayoutInput RestingInput() {
  LayoutInput input;
  input.IconSize = 48;
  input.LargeIconSize = 96;
  input.BorderIcon = 4;
  input.BreakWidth = 20;
  return input;
}

}  // namespace qv::test
