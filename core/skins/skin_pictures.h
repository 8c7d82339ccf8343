#pragma once

#include <functional>
#include <string>
#include <vector>

namespace qv {

struct TDock;
struct TStack;
class TDockList;

// The item pictures that were copied from the skin and so must be made
// again when the skin changes: folders and the shell places on the dock,
// and the folder entries of stacks (the entry that opens the stack's own
// folder included). An item with its own icon file keeps it; it is listed
// all the same, as making its picture again gives the same file.
struct SkinPictureTargets {
  std::vector<TDock*> Items;
  struct Entry {
    TDock* Stack;
    TStack* Item;
  };
  std::vector<Entry> Entries;
  std::vector<Entry> OpenFolderEntries;
};

SkinPictureTargets FindSkinPictures(TDockList& items,
                                    const std::function<bool(const std::string&)>& folderExists);

}  // namespace qv
