// Custom pictures of folder stack entries, kept apart from the items because
// the entries themselves are listed from the folder at every start.
#include <string_view>

#include "core/dock/dock_data.h"
#include "core/dock/item_file.h"
#include "core/dock/item_kind.h"
#include "core/io/file_store.h"
#include "core/text/ascii_case.h"

namespace qv {
namespace {

// Windows paths: the same file whatever the letter case.
bool SamePath(std::string_view a, std::string_view b) {
  return EqualsIgnoringAsciiCase(a, b);
}

// The first record for the entry's path wins.
void ApplyIcon(TDockData& data, pugi::xml_node icons, TDock& stack, TStack& entry,
               ItemFileEnvironment& env) {
  for (pugi::xml_node record : icons.children()) {
    if (record.type() != pugi::node_element)
      continue;
    data.Current = record;
    if (!SamePath(data.ReadString("file"), entry.Cmd))
      continue;
    entry.Icon = data.ReadString("icon");
    env.RequestEntryPicture(stack, entry);
    return;
  }
}

}  // namespace

void LoadSpecialIcons(TDockList& list, const std::string& fileName, ItemFileEnvironment& env) {
  io::ReadResult file = io::ReadWholeFile(fileName);
  TDockData data;
  if (file.status != io::ReadStatus::Ok || !data.LoadFromText(file.bytes))
    return;
  pugi::xml_node icons = data.Items().child("specicons");
  if (!icons)
    return;
  env.PauseWorker();
  for (TDock* item = list.First(); item != nullptr; item = item->Next) {
    if (KindOf(*item) != DockItemKind::Stack || !item->StackIsFolder)
      continue;
    for (TStack& entry : item->StackItems)
      ApplyIcon(data, icons, *item, entry, env);
  }
  env.ResumeWorker();
}

}  // namespace qv
