#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/dock/dock_item.h"
#include "core/menu/popup_menu.h"

namespace qv {

// What an entry of a stack's menu view starts. Copies, not references: the
// stack's entries may be refilled while the menu is open.
struct TXStackMenuData {
  bool FromEntry = false;  // Cmd, Arguments and WorkDir of a stack entry
  std::string Cmd;
  std::string Arguments;
  std::string WorkDir;
  std::string Path;  // a file or folder listed from the disk
};

// The file system as the menu view sees it.
class StackMenuFiles {
 public:
  virtual ~StackMenuFiles() = default;
  virtual bool IsFolder(const std::string& path) = 0;
  // Every file and sub-folder name in the order the file system gives them,
  // hidden and system ones included; "." and ".." left out.
  virtual std::vector<std::string> List(const std::string& folder) = 0;
};

// Appends one entry per file and sub-folder of `folder` to `list`, each
// carrying its full path; `onClick` becomes every entry's handler.
void ListFolderIntoMenu(std::string folder, TXMenuItems& list, StackMenuFiles& files,
                        const TXMenuItem::ClickHandler& onClick);

// Clears `root` and fills it with the stack's entries in their order (the
// open-folder entry left out), each folder's contents one level down, and
// for a folder item a last entry captioned `openText` that opens it.
void FillStackMenu(TXMenuItems& root, const TDock& item, std::string_view openText,
                   StackMenuFiles& files, const TXMenuItem::ClickHandler& onClick);

// Before a sub-menu shows: each of its folders whose own sub-menu is still
// empty gets its contents, so folders are listed one level ahead of the
// screen.
void FillSubMenusAhead(TXMenuItems& list, StackMenuFiles& files,
                       const TXMenuItem::ClickHandler& onClick);

}  // namespace qv
