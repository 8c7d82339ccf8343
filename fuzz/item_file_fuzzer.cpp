// Feeds arbitrary bytes to the item file reader as DockItems.xml, saves what
// it read and reads that again: the saved file must hold the same items.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "core/dock/item_file.h"
#include "fuzz/require.h"

namespace {

bool StartsWith(const std::string& path, char first) {
  return !path.empty() && (path[0] == first || path[0] == first - 'a' + 'A');
}

// A desktop decided by the first letter: paths starting with "f" are files,
// with "d" folders. Every folder holds two files; the plug-in "Clock" is
// loaded, "Weather" is known but its library is not.
class FuzzEnvironment : public qv::ItemFileEnvironment {
 public:
  bool FileExists(const std::string& path) override { return StartsWith(path, 'f'); }
  bool FolderExists(const std::string& path) override { return StartsWith(path, 'd'); }
  std::string CurrentDirectory() override { return cwd_; }
  void ChangeCurrentDirectory(const std::string& path) override { cwd_ = path; }
  void PauseWorker() override {}
  void ResumeWorker() override {}
  void RequestItemPicture(qv::TDock&) override {}
  void RequestEntryPicture(qv::TDock&, qv::TStack&) override {}
  void WatchFolder(qv::TDock&) override {}
  void FillFolderStack(qv::TDock& stack) override {
    for (const char* name : {"/b", "/a"}) {
      qv::TStack& entry = stack.StackItems.emplace_back();
      entry.Caption = name;
      entry.Cmd = stack.Cmd + name;
      entry.Icon = name[1] == 'a' ? "f.png" : "";
    }
  }
  void SortStack(qv::TDock& stack) override {
    stack.StackItems.sort(
        [](const qv::TStack& a, const qv::TStack& b) { return a.Caption < b.Caption; });
  }
  qv::BitmapPtr LoadPicture(const std::string&) override { return qv::NewBlankBitmap(1, 1); }
  qv::BitmapPtr SkinImageCopy(int) override { return qv::NewBlankBitmap(1, 1); }
  std::optional<qv::DockletSlot> FindDocklet(const std::string& name,
                                             int32_t persistentId) override {
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });
    if (lower != "clock")
      return std::nullopt;
    instances_.push_back(persistentId != 0 ? persistentId : next_id_++);
    return qv::DockletSlot{0, static_cast<int32_t>(instances_.size() - 1)};
  }
  std::string DockletName(int32_t) override { return "Clock"; }
  int32_t DockletPersistentId(const qv::TDock& item) override {
    return instances_.at(static_cast<size_t>(item.DockletID));
  }

  const std::string& Cwd() const { return cwd_; }

 private:
  std::string cwd_ = "start";
  std::vector<int32_t> instances_;
  int32_t next_id_ = 1;
};

using EntryFields = std::tuple<std::string, std::string, std::string, std::string, std::string>;

// Every field that a reader sets, so a difference anywhere shows.
using ItemFields = std::tuple<std::string, std::string, std::string, std::string, std::string,
                              std::string, int32_t, int32_t, bool, bool, bool, bool, int, bool, int,
                              int, bool, bool, std::vector<EntryFields>>;

std::vector<ItemFields> Fields(const qv::TDockList& list) {
  std::vector<ItemFields> fields;
  for (const qv::TDock* item = list.First(); item != nullptr; item = item->Next) {
    std::vector<EntryFields> entries;
    for (const qv::TStack& entry : item->StackItems)
      entries.emplace_back(entry.Caption, entry.Cmd, entry.Arguments, entry.WorkDir, entry.Icon);
    fields.emplace_back(
        item->Caption, item->Cmd, item->Arguments, item->WorkDir, item->Icon, item->StackIcon,
        item->DockletIndex, item->DockletID, item->IsLocked, item->IsBreak, item->IsDirectory,
        item->IsStack, item->StackType, item->StackIsFolder, item->StackShow, item->StackSort,
        item->Image != nullptr, item->StackIconImage != nullptr, std::move(entries));
  }
  return fields;
}

// Reads `text` with a fresh desktop, as a new start of the program would,
// and saves what it read. None when `text` is no item document.
std::optional<std::string> LoadAndSave(qv::TDockList& list, std::string_view text) {
  FuzzEnvironment env;
  bool loaded = qv::LoadItemsFromText(list, text, env);
  Require(env.Cwd() == "start");
  if (!loaded) {
    Require(list.Count() == 0);
    return std::nullopt;
  }
  return qv::ItemsToText(list, env);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  qv::TDockList first;
  std::optional<std::string> saved = LoadAndSave(first, text);
  if (!saved)
    return 0;

  // The saved file keeps what the first read found worth keeping ...
  qv::TDockList second;
  Require(LoadAndSave(second, *saved) == saved);
  Require(second.Count() == first.Count());

  // ... and from then on every field reads back as it was.
  qv::TDockList third;
  Require(LoadAndSave(third, *saved) == saved);
  Require(Fields(third) == Fields(second));
  return 0;
}
