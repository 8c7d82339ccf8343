#pragma once

#include "core/navmenu/panel_menu_model.h"

namespace qv::navmenu {

// The drag picture's way home: six 30-ms steps from where it was let go.
constexpr int kReturnSteps = 6;

// Where the picture stands at step k (0..kReturnSteps), rounded halves to even.
TMenuPoint ReturnStep(TMenuPoint start, TMenuPoint home, int k);

}  // namespace qv::navmenu
