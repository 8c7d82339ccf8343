#pragma once

#include "core/dock/dock_item.h"
#include "core/menu/dock_menu_tree.h"
#include "core/menu/popup_menu.h"

namespace qv {

class TLanguages;

// Adds the whole dock menu tree to an empty menu, with placeholder captions.
void BuildDockMenu(TXPopupMenu& menu);

// What only the running program can tell about the item a menu opens for.
struct DockMenuFacts {
  bool CmdIsExistingFile = false;
  bool ProgramRunning = false;
  bool TrashFull = false;
};

// `item` is null for a right click on empty dock space.
DockMenuTarget DescribeMenuTarget(const TDock* item, const DockMenuFacts& facts);

// Sets the entries' visibility and check marks for one showing. An entry
// that would do nothing (no command connected, or a sub-menu with nothing
// left to show in it) stays hidden whatever the target.
void PrepareDockMenu(TXPopupMenu& menu, const DockMenuTarget& target);

// Every named entry takes its caption from the language; where the language
// has no text for it, it keeps its placeholder, so no entry is ever blank.
void ApplyDockMenuTexts(TXPopupMenu& menu, const TLanguages& languages);

}  // namespace qv
