#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace qv::win {

// Names for a shell file operation: each one whole, each followed by a
// NUL, and the list ended by one more.
std::wstring DoubleNullList(const std::vector<std::string>& names);

// The shell copies the files into the folder, or moves them to the recycle
// bin, showing its own progress, confirmations and errors; both can be
// undone. True when the shell reports that everything was done; a failure
// or a cancel leaves whatever the shell did not reach where it was.
bool ShellCopyInto(HWND owner, const std::vector<std::string>& names, const std::string& folder);
bool ShellDeleteToBin(HWND owner, const std::vector<std::string>& names);

}  // namespace qv::win
