// Reading the item document into the list.
#include <optional>
#include <string_view>

#include "core/dock/dock_data.h"
#include "core/dock/item_file.h"

namespace qv {
namespace {

constexpr int32_t kLastStackShow = 3;
constexpr int32_t kLastStackSort = 4;
constexpr int32_t kLastStackType = 5;

// Views, orders and stack types past the known ones would index tables of
// other parts, so they read as the first choice.
uint8_t ReadChoice(const TDockData& data, const char* key, int32_t last) {
  int32_t value = data.ReadInteger(key, 0);
  return static_cast<uint8_t>(value >= 0 && value <= last ? value : 0);
}

void ReadCommonKeys(const TDockData& data, TDock& item) {
  item.IsStack = data.ReadBool("IsStack", false);
  item.Caption = data.ReadString("Caption");
  item.Cmd = data.ReadString("Cmd");
  item.Arguments = data.ReadString("Arguments");
  item.WorkDir = data.ReadString("WorkDir");
  item.Icon = data.ReadString("Icon");
  item.IsLocked = data.ReadBool("IsLocked", false);
}

// A plug-in that is gone takes its items with it (false: the item was
// freed); they vanish from the file at the next save.
bool ReadDocklet(const TDockData& data, TDockList& list, TDock* item, ItemFileEnvironment& env) {
  std::optional<DockletSlot> slot =
      env.FindDocklet(data.ReadString("DockletName"), data.ReadInteger("DockletID", 0));
  if (!slot) {
    list.FreeItem(item);
    return false;
  }
  item->DockletIndex = slot->Index;
  item->DockletID = slot->Id;
  item->Image.reset();
  return true;
}

void ReadStackKeys(const TDockData& data, TDock& item, ItemFileEnvironment& env) {
  item.StackShow = ReadChoice(data, "StackShow", kLastStackShow);
  item.StackSort = ReadChoice(data, "StackSort", kLastStackSort);
  item.StackType = ReadChoice(data, "StackType", kLastStackType);
  item.StackIsFolder = data.ReadBool("StackIsFolder", false);
  item.StackIcon = data.ReadString("StackIcon");
  if (!item.StackIcon.empty() && env.FileExists(item.StackIcon))
    item.StackIconImage = env.LoadPicture(item.StackIcon);
}

// Entries whose target has gone are dropped rather than shown broken.
void ReadStackEntries(TDockData& data, TDock& item, ItemFileEnvironment& env) {
  for (pugi::xml_node element : data.Current.child("items").children()) {
    if (element.type() != pugi::node_element)
      continue;
    data.Current = element;
    std::string cmd = data.ReadString("Cmd");
    if (!env.PathExists(cmd))
      continue;
    TStack& entry = item.StackItems.emplace_back();
    entry.Caption = data.ReadString("Caption");
    entry.Cmd = std::move(cmd);
    entry.Arguments = data.ReadString("Arguments");
    entry.WorkDir = data.ReadString("WorkDir");
    entry.Icon = data.ReadString("Icon");
    env.RequestEntryPicture(item, entry);
  }
  if (!item.StackItems.empty())
    env.SortStack(item);
}

void ReadStack(TDockData& data, TDock& item, ItemFileEnvironment& env) {
  ReadStackKeys(data, item, env);
  if (!item.StackIsFolder) {
    ReadStackEntries(data, item, env);
    return;
  }
  item.IsDirectory = true;
  env.WatchFolder(item);
  env.FillFolderStack(item);
}

// An item's paths may be relative to its working folder, so that folder is
// current while the item is looked at; the process must not stay in it.
class WorkDirScope {
 public:
  WorkDirScope(ItemFileEnvironment& env, const std::string& workDir) : env_(env) {
    if (workDir.empty() || !env.FolderExists(workDir))
      return;
    previous_ = env.CurrentDirectory();
    env.ChangeCurrentDirectory(workDir);
  }
  ~WorkDirScope() {
    if (previous_)
      env_.ChangeCurrentDirectory(*previous_);
  }
  WorkDirScope(const WorkDirScope&) = delete;
  WorkDirScope& operator=(const WorkDirScope&) = delete;

 private:
  ItemFileEnvironment& env_;
  std::optional<std::string> previous_;
};

void ReadPlainItem(TDock& item, ItemFileEnvironment& env) {
  WorkDirScope scope(env, item.WorkDir);
  item.IsDirectory = env.FolderExists(item.Cmd);
  if (item.IsDirectory) {
    env.WatchFolder(item);
  } else {
    item.IsLocked = false;  // only folders can be watched
  }
  env.RequestItemPicture(item);
}

// Appends the item after `last` and returns the list's last item afterwards.
// Finding the end once per item would make a long file quadratic.
TDock* ReadItem(TDockData& data, TDockList& list, TDock* last, ItemFileEnvironment& env) {
  TDock* item =
      list.NewItem(last, data.ReadBool("IsBreak", false) ? ItemKind::Break : ItemKind::Normal);
  ReadCommonKeys(data, *item);
  // A separator is only ever drawn as a gap, so whatever else its element
  // claims must not start a plug-in instance or a folder watch.
  if (item->IsBreak)
    return item;
  if (data.ReadBool("IsDocklet", false)) {
    if (!ReadDocklet(data, list, item, env))
      return last;
  } else if (item->IsStack) {
    ReadStack(data, *item, env);
  } else {
    ReadPlainItem(*item, env);
  }
  return item;
}

}  // namespace

bool LoadItemsFromText(TDockList& list, std::string_view text, ItemFileEnvironment& env) {
  list.FreeAllItems();
  TDockData data;
  if (!data.LoadFromText(text))
    return false;
  // The element names are not used: items come in document order.
  TDock* last = nullptr;
  for (pugi::xml_node element : data.Items().children()) {
    if (element.type() != pugi::node_element || std::string_view(element.name()) == "specicons")
      continue;
    data.Current = element;
    last = ReadItem(data, list, last, env);
  }
  return true;
}

}  // namespace qv
