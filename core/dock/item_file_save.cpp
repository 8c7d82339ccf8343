// Writing the list as an item document.
#include <iterator>
#include <string>

#include "core/dock/dock_data.h"
#include "core/dock/item_file.h"
#include "core/dock/item_kind.h"
#include "core/io/file_store.h"

namespace qv {
namespace {

std::string NumberedName(int number) {
  return "Item" + std::to_string(number);
}

void WriteDocklet(TDockData& data, const TDock& item, ItemFileEnvironment& env) {
  data.WriteBool("IsDocklet", true);
  data.WriteString("DockletName", env.DockletName(item.DockletIndex));
  data.WriteInteger("DockletID", env.DockletPersistentId(item));
}

// Only a folder can be watched, so only folders keep the watching flag.
void WriteCommonKeys(TDockData& data, const TDock& item) {
  data.WriteString("Caption", item.Caption);
  data.WriteString("Cmd", item.Cmd);
  data.WriteString("Arguments", item.Arguments);
  data.WriteString("WorkDir", item.WorkDir);
  if (item.IsDirectory)
    data.WriteBool("IsLocked", item.IsLocked);
  if (!item.Icon.empty())
    data.WriteString("Icon", item.Icon);
}

void WriteStackKeys(TDockData& data, const TDock& item, ItemFileEnvironment& env) {
  data.WriteBool("IsStack", true);
  data.WriteInteger("StackShow", item.StackShow);
  data.WriteInteger("StackSort", item.StackSort);
  if (item.StackType != 0)
    data.WriteInteger("StackType", item.StackType);
  data.WriteBool("StackIsFolder", item.StackIsFolder);
  // Finds the element written with the common keys; nothing new appears.
  if (item.IsDirectory)
    data.WriteBool("IsLocked", item.IsLocked);
  if (!item.StackIcon.empty() && env.FileExists(item.StackIcon))
    data.WriteString("StackIcon", item.StackIcon);
}

// A folder stack's entries come from the folder, so only the custom
// pictures chosen for them need keeping, by path, in `specicons`.
void WriteSpecialIcons(TDockData& data, const TDock& item, ItemFileEnvironment& env) {
  pugi::xml_node icons = FindOrAddChild(data.Items(), "specicons");
  int count = static_cast<int>(std::distance(icons.begin(), icons.end()));
  for (const TStack& entry : item.StackItems) {
    if (entry.Icon.empty() || !env.FileExists(entry.Icon))
      continue;
    data.Current = icons.append_child(NumberedName(count++).c_str());
    data.WriteString("file", entry.Cmd);
    data.WriteString("icon", entry.Icon);
  }
}

// Entry elements take their numbers from the shared counter; returns the
// counter after them.
int WriteEntries(TDockData& data, const TDock& item, int counter) {
  pugi::xml_node entries = data.Current.append_child("items");
  for (const TStack& entry : item.StackItems) {
    data.Current = entries.append_child(NumberedName(counter++).c_str());
    data.WriteString("Caption", entry.Caption);
    data.WriteString("Cmd", entry.Cmd);
    data.WriteString("Arguments", entry.Arguments);
    data.WriteString("WorkDir", entry.WorkDir);
    if (!entry.Icon.empty())
      data.WriteString("Icon", entry.Icon);
  }
  return counter;
}

// Writes the keys of one item below data.Current and returns the number of
// the next item element: one more than this one's, and after a hand-made
// stack one more again past its entries' numbers.
int WriteItem(TDockData& data, const TDock& item, int counter, ItemFileEnvironment& env) {
  DockItemKind kind = KindOf(item);
  if (kind == DockItemKind::Separator) {
    data.WriteBool("IsBreak", true);
    return counter + 1;
  }
  if (kind == DockItemKind::Docklet) {
    WriteDocklet(data, item, env);
    return counter + 1;
  }
  WriteCommonKeys(data, item);
  if (kind != DockItemKind::Stack)
    return counter + 1;
  WriteStackKeys(data, item, env);
  if (item.StackIsFolder) {
    WriteSpecialIcons(data, item, env);
    return counter + 1;
  }
  return WriteEntries(data, item, counter) + 2;
}

}  // namespace

std::string ItemsToText(const TDockList& list, ItemFileEnvironment& env) {
  TDockData data;
  int counter = 1;
  for (const TDock* item = list.First(); item != nullptr; item = item->Next) {
    if (item->IsMinimizedWindow())
      continue;  // the window is given back at exit; it has no place in the file
    data.Current = data.Items().append_child(NumberedName(counter).c_str());
    counter = WriteItem(data, *item, counter, env);
  }
  return data.ToText();
}

io::WriteResult SaveItems(const TDockList& list, const std::string& fileName,
                          ItemFileEnvironment& env) {
  return io::WriteFileAtomically(fileName, ItemsToText(list, env));
}

}  // namespace qv
