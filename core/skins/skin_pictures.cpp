/*
 * Walks the dock's linked list once and sorts the items and stack entries whose pictures depend on
 * the skin into three lists. The lists hold pointers to the originals, so they are good only while
 * those stay in place.
 */
#include "core/skins/skin_pictures.h"

#include "core/dock/item_kind.h"
#include "core/dock/item_list.h"
#include "core/stacks/stack_entry.h"

namespace qv {

SkinPictureTargets FindSkinPictures(TDockList& items,
                                    const std::function<bool(const std::string&)>& folderExists) {
  SkinPictureTargets targets;
  for (TDock* item = items.First(); item != nullptr; item = item->Next) {
    const DockItemKind kind = KindOf(*item);
    if (kind == DockItemKind::Folder || kind == DockItemKind::Special) {
      targets.Items.push_back(item);
      continue;
    }
    if (kind != DockItemKind::Stack)
      continue;
    for (TStack& entry : item->StackItems) {
      // Tested first, so the entry that opens the stack's own folder is listed without asking
      // whether that folder exists.
      if (entry.IsOpenFolder)
        targets.OpenFolderEntries.push_back({item, &entry});
      else if (folderExists(entry.Cmd))
        targets.Entries.push_back({item, &entry});
    }
  }
  return targets;
}

}  // namespace qv
