#pragma once

#include <windows.h>

namespace qv::win {

// Brings `window` to the front for real, also when another program holds
// the foreground: restores it when minimized, attaches to the foreground
// thread's input for the switch, and as a last resort lifts the foreground
// lock timeout for the moment of the switch. True when it is the foreground
// window afterwards.
bool ForceForegroundWindow(HWND window);

}  // namespace qv::win
