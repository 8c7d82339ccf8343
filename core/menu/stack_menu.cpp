/*
 * Turns a dock item's stack into menu entries that carry their target in Data and share one click
 * handler. FillStackMenu rebuilds the root and lists the contents of its folder entries one level
 * down. FillSubMenusAhead, called on a list, fills the empty sub-lists of its folder entries, so a
 * deep tree is read level by level and not all at once.
 */
#include "core/menu/stack_menu.h"

namespace qv {
namespace {

TXMenuItem& AddEntry(TXMenuItems& list, std::string caption, TXStackMenuData data,
                     const TXMenuItem::ClickHandler& onClick) {
  TXMenuItem& entry = list.Add();
  entry.SetCaption(std::move(caption));
  entry.Data = std::move(data);
  entry.OnClick = onClick;
  return entry;
}

const TXStackMenuData* DataOf(const TXMenuItem& entry) {
  // The pointer form of any_cast gives null instead of throwing when Data is empty or holds
  // another type.
  return std::any_cast<TXStackMenuData>(&entry.Data);
}

}  // namespace

void ListFolderIntoMenu(std::string folder, TXMenuItems& list, StackMenuFiles& files,
                        const TXMenuItem::ClickHandler& onClick) {
  if (folder.empty() || folder.back() != '\\')
    folder += '\\';
  for (std::string& name : files.List(folder)) {
    TXStackMenuData data;
    // The path has to be built before name is moved into the caption below.
    data.Path = folder + name;
    AddEntry(list, std::move(name), std::move(data), onClick);
  }
}

void FillStackMenu(TXMenuItems& root, const TDock& item, std::string_view openText,
                   StackMenuFiles& files, const TXMenuItem::ClickHandler& onClick) {
  root.Clear();
  for (const TStack& stackEntry : item.StackItems) {
    if (stackEntry.IsOpenFolder)
      continue;
    TXStackMenuData data;
    data.FromEntry = true;
    data.Cmd = stackEntry.Cmd;
    data.Arguments = stackEntry.Arguments;
    data.WorkDir = stackEntry.WorkDir;
    TXMenuItem& entry = AddEntry(root, stackEntry.Caption, std::move(data), onClick);
    if (files.IsFolder(stackEntry.Cmd))
      ListFolderIntoMenu(stackEntry.Cmd, entry.SubItems(), files, onClick);
  }
  if (item.IsDirectory) {
    TXStackMenuData data;
    data.Path = item.Cmd;
    AddEntry(root, std::string(openText), std::move(data), onClick);
  }
}

void FillSubMenusAhead(TXMenuItems& list, StackMenuFiles& files,
                       const TXMenuItem::ClickHandler& onClick) {
  for (int i = 0; i < list.Count(); ++i) {
    TXMenuItem& entry = list[i];
    const TXStackMenuData* data = DataOf(entry);
    // Sub-lists already filled are left alone, which avoids duplicates; an empty folder still
    // counts 0 and is listed again on the next call.
    if (data == nullptr || data->Path.empty() || entry.SubItems().Count() > 0)
      continue;
    if (files.IsFolder(data->Path))
      ListFolderIntoMenu(data->Path, entry.SubItems(), files, onClick);
  }
}

}  // namespace qv
