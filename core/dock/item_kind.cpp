/*
 * Sorts an item into one kind by a fixed cascade of tests on its marks.
 */
#include "core/dock/item_kind.h"

#include "core/dock/shell_place_paths.h"

namespace qv {

DockItemKind KindOf(const TDock& item) {
  if (item.IsMinimizedWindow())
    return DockItemKind::MinimizedWindow;
  if (item.IsBreak)
    return DockItemKind::Separator;
  if (item.DockletIndex >= 0)
    return DockItemKind::Docklet;
  // A folder stack has IsDirectory set too, so this test must precede the folder one.
  if (item.IsStack)
    return DockItemKind::Stack;
  if (item.IsDirectory)
    return DockItemKind::Folder;
  if (SpecialItemIndex(item.Cmd).has_value())
    return DockItemKind::Special;
  return DockItemKind::Shortcut;
}

}  // namespace qv
