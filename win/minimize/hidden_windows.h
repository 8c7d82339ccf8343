#pragma once

#include <windows.h>

namespace qv::win {

// Every window the dock has hidden, kept process-wide so that any way out
// of the program can show them again: a user must never lose a window
// because the dock went away. Main thread only, except ShowAllHiddenWindows,
// which a crash handler may call from anywhere.

// What a hidden window needs to come back: the owner to give back, when the
// dock took it over.
enum class OwnerTaken { No, Yes };

// False when the record is full; the caller must then leave the window
// alone.
bool RecordHiddenWindow(HWND window, OwnerTaken taken, HWND savedOwner);
void ForgetHiddenWindow(HWND window);
// Gives every recorded window its owner back and shows it, without
// activating it, then forgets them all.
void ShowAllHiddenWindows();

// An exit without the dock's own shutdown (exit(), std::terminate, an
// unhandled exception) still shows the hidden windows, as a best effort.
void InstallHiddenWindowGuards();

}  // namespace qv::win
