#pragma once

#include <string>

#include "core/dock/dock_item.h"
#include "core/graphics/bitmap_handle.h"

namespace qv {
class TSkinLoader;
}

namespace qv::win {

// The special items of the dock menu's "Add" submenu, numbered as their
// shell paths are.
enum class SpecialItem { MyComputer = 0, Trash = 1, ControlPanel = 2 };

// What the dock window does after linking the new item, besides animating
// it in and saving the items.
enum class AfterAdding {
  Nothing,
  RefreshTaskMarks,     // the task tracker marks My computer running while the shell runs
  ForgetTrashContents,  // the item shows the empty bin: the monitor must report again
};

struct SpecialItemFields {
  std::string Caption;
  std::string Cmd;
  BitmapPtr Image;  // a copy of the skin's picture
  AfterAdding FollowUp = AfterAdding::Nothing;
};

SpecialItemFields MakeSpecialItem(SpecialItem which, const TSkinLoader& skins);

// Moves the fields into an item the dock window has just linked.
void FillSpecialItem(TDock& item, SpecialItemFields fields);

}  // namespace qv::win
