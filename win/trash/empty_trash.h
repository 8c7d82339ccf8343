#pragma once

#include <windows.h>

namespace qv {
class TLanguages;
}

namespace qv::win {

enum class EmptyTrashResult { Declined, Emptied, Failed };

// Asks the user (the language's "askemptytrash" text) and on yes empties
// the recycle bins of all drives without the shell's own questions,
// progress or sound. The Trash picture follows at the monitor's next tick.
// The dock window hides its menu before calling this.
EmptyTrashResult AskAndEmptyTrash(HWND dockWindow, const TLanguages& languages);

}  // namespace qv::win
