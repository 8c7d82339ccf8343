#pragma once

#include <cstdint>
#include <string_view>

#include "core/dock/dock_item.h"

namespace qv {

// What a click on an item does. The dock window carries out the first four
// through the parts that own those items; the last three go to the shell.
enum class ClickAction {
  RestoreWindow,      // a window minimized into the dock comes back
  Ignore,             // the icon is still bouncing from the last launch
  Stack,              // the stack opens, closes or shows its menu
  Docklet,            // the plug-in gets the click
  StartWithBounce,    // a program or document starts and the icon bounces
  ActivateOrStart,    // as above, unless the program runs: then its window comes forward
  OpenWithoutBounce,  // a folder, a shell place or a missing path is handed to the shell
};

// What the file system holds at an item's Cmd.
enum class PathKind { Missing, File, Folder };

// The option "onclickicon": 0 always starts, 1 first looks for the running program.
enum class ClickIconMode { AlwaysStart, ActivateRunning };
ClickIconMode ClickIconModeFrom(int32_t onClickIcon);

// The decision for a click on `item`; `cmdKind` is what its Cmd names on disk.
ClickAction DecideClick(const TDock& item, PathKind cmdKind, ClickIconMode mode);

// Everything of `cmd` up to and including its last "\" or ":"; empty when it
// has neither.
std::string_view FolderPartOf(std::string_view cmd);

// The folder "open in Explorer" shows: a folder stack's own folder, else the
// folder part of the item's Cmd.
std::string_view ExplorerFolderOf(const TDock& item);

}  // namespace qv
