#pragma once

#include <string_view>

#include "core/config/change_kinds.h"
#include "core/dock/dock_item.h"

namespace qv {

// What the dock does about one report of a watched folder.
struct FolderChangeReaction {
  TDock* Item = nullptr;  // the item that reacts; null: nothing happens
  // A folder stack lists its folder again: FillFolderStack, the remembered
  // entry icons applied again, its picture rebuilt and the dock repainted.
  bool Refill = false;
  // Its open stack window is laid out again (the open-folder entry first in
  // the fan) and rendered with a rebuild.
  bool RedrawWindow = false;
  // The item plays its launch animation.
  bool Bounce = false;

  bool operator==(const FolderChangeReaction&) const = default;
};

// The reaction to `changes` seen in `folder`, given the kinds the
// "changesupport" option counts. Only kinds that option names count; then
// the first item from `first` on, in dock order, whose "watching" switch
// (IsLocked) is on and whose Cmd is the folder (ASCII letter case ignored)
// reacts: a folder stack refills, and redraws its window when it is open or
// bounces when it is not; any other item bounces.
FolderChangeReaction ReactToFolderChange(TDock* first, std::string_view folder,
                                         ChangeKindSet changes, ChangeKindSet supported);

}  // namespace qv
