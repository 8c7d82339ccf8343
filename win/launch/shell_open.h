#pragma once

#include <windows.h>

#include <string_view>

#include "core/dock/launch_decision.h"

namespace qv::win {

// Hands a program, document, folder or shell place to the shell with its
// default verb, shown normally. Texts are UTF-8; empty arguments or folder
// are left to the shell's defaults. True when the shell accepted it; the
// dock does not act on a refusal, since the shell shows its own message.
bool ShellOpen(HWND owner, std::string_view file, std::string_view arguments,
               std::string_view directory);

// What the file system holds at `path` (UTF-8, relative to the current
// folder when not absolute). Shell places such as "::{...}" are Missing.
PathKind ProbePath(std::string_view path);

}  // namespace qv::win
