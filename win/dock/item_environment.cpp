/*
 * Answers what the item file and the stacks ask of the running program, mostly by handing each
 * question to Windows, the shell helpers, the icon worker, the skin or the docklet plug-ins.
 * Picture requests go through LoadItemImage with one stored context, whose batch can be swapped
 * between calls. The watcher and the plug-in list start out null and are tested before use, so
 * they have to be set before folders can be watched or docklets found.
 */
#include "win/dock/item_environment.h"

#include "win/docklets/docklet_plugins.h"

#include <windows.h>

#include "core/config/dock_options.h"
#include "core/config/languages.h"
#include "core/io/file_store.h"
#include "core/skins/skin_elements.h"
#include "core/stacks/stack_order.h"
#include "win/common/utf.h"
#include "win/skins/skin_loader.h"
#include "win/dock/icon_worker.h"
#include "win/shell/base_name.h"
#include "win/shell/shortcuts.h"
#include "win/stacks/folder_listing.h"
#include "win/watch/finder_changes.h"

namespace qv {
namespace {

// Fills a new object that the caller owns, so an item can drop its picture while the skin keeps
// its own.
BitmapPtr CopyOf(const TGdipBitmap& source) {
  BitmapPtr copy(new TGdipBitmap());
  copy->CreateFromBitmap(source);
  return copy;
}

}  // namespace

bool TItemEnvironment::FileExists(const std::string& path) {
  return io::FileExists(path);
}

bool TItemEnvironment::FolderExists(const std::string& path) {
  return io::DirectoryExists(path);
}

std::string TItemEnvironment::CurrentDirectory() {
  wchar_t buffer[MAX_PATH * 4];
  DWORD n = ::GetCurrentDirectoryW(static_cast<DWORD>(std::size(buffer)), buffer);
  // Zero means failure, and a buffer too small gives the size needed, terminator included, so n is
  // then above the buffer's size; both end as an empty string. On success n leaves the terminator
  // out, which is why the view takes exactly n characters.
  return n > 0 && n < std::size(buffer) ? win::Narrow(std::wstring_view(buffer, n)) : std::string();
}

void TItemEnvironment::ChangeCurrentDirectory(const std::string& path) {
  ::SetCurrentDirectoryW(win::Widen(path).c_str());
}

void TItemEnvironment::PauseWorker() {
  images_.worker.Pause();
}

void TItemEnvironment::ResumeWorker() {
  images_.worker.Resume();
}

void TItemEnvironment::RequestItemPicture(TDock& item) {
  win::LoadItemImage(item.Image, item.Cmd, item.Icon, &item, nullptr, images_);
}

// The stack goes along as the owner, the same pointer that WithdrawPictures gives the worker to
// drop the requests made for it.
void TItemEnvironment::RequestEntryPicture(TDock& stack, TStack& entry) {
  win::LoadItemImage(entry.Image, entry.Cmd, entry.Icon, &stack, &entry, images_);
}

void TItemEnvironment::WatchFolder(TDock& item) {
  if (watcher_ != nullptr)
    watcher_->AddWatch(item.Cmd);
}

// Passes itself as the environment, so the filling can call back into the methods here. The entry
// limit and the translated text are looked up at each fill.
void TItemEnvironment::FillFolderStack(TDock& stack) {
  qv::FillFolderStack(stack, *this,
                      FillRules{images_.options.MaxGridItems, languages_.GetText(TextId::Open)});
}

void TItemEnvironment::SortStack(TDock& stack) {
  SortEntries(stack.StackItems, stack.StackSort, *this);
}

// lstrcmpW sorts by the user's locale and not by character code, so an accented letter stands near
// its plain one.
int TItemEnvironment::CompareCaptions(const std::string& a, const std::string& b) {
  return ::lstrcmpW(win::Widen(a).c_str(), win::Widen(b).c_str());
}

std::optional<FileTimes> TItemEnvironment::TimesOf(const std::string& path) {
  return win::FileTimesOf(path);
}

FileClass TItemEnvironment::ClassOf(const std::string& path) {
  // The extension lists are read from the settings on each call, so the class follows the settings
  // as they stand.
  return win::GetFileClass(images_.settings, path);
}

ListOutcome TItemEnvironment::ListFolder(const std::string& folder,
                                         const std::function<ListStep(const ListedFile&)>& visit) {
  return win::ListFolderFiles(folder, visit);
}

std::string TItemEnvironment::ResolveShortcut(const std::string& linkPath) {
  return win::ResolveShortcut(linkPath);
}

std::string TItemEnvironment::BaseName(const std::string& path) {
  return win::ExtractBaseName(path);
}

void TItemEnvironment::WithdrawPictures(TDock& stack) {
  images_.worker.WithdrawItem(&stack);
}

BitmapPtr TItemEnvironment::OpenFolderPicture() {
  return SkinImageCopy(static_cast<int>(SkinElement::OpenFolder));
}

BitmapPtr TItemEnvironment::FolderPicture() {
  return SkinImageCopy(static_cast<int>(SkinElement::Folder));
}

BitmapPtr TItemEnvironment::LoadPicture(const std::string& path) {
  BitmapPtr picture(new TGdipBitmap());
  picture->CreateFromFile(path);
  // A failed load shows as zero width; it becomes null here, so callers can test the pointer
  // alone.
  if (picture->Width() == 0)
    return nullptr;
  return picture;
}

BitmapPtr TItemEnvironment::SkinImageCopy(int element) {
  // The element arrives as a plain number and is checked before it is used as an index into the
  // skin's pictures.
  if (element < 0 || element >= static_cast<int>(kSkinElementCount))
    return nullptr;
  return CopyOf(images_.skins.Images[static_cast<size_t>(element)]);
}

// A stored ID of 0 (or a broken negative one) asks for a new instance ID.
std::optional<DockletSlot> TItemEnvironment::FindDocklet(const std::string& name,
                                                         int32_t persistentId) {
  if (plugins_ == nullptr)
    return std::nullopt;
  const int32_t index = plugins_->FindByName(name);
  if (index < 0)
    return std::nullopt;
  win::TXData& host = *plugins_->At(static_cast<size_t>(index)).XData;
  // A stored 7 stays 7, while 0 and -3 both become 0; cast directly, -3 would turn into 4294967293
  // and pass for a real ID.
  const uint32_t stored = persistentId > 0 ? static_cast<uint32_t>(persistentId) : 0;
  return DockletSlot{index, host.AddInstance(stored)};
}

std::string TItemEnvironment::DockletName(int32_t index) {
  if (plugins_ == nullptr || index < 0 || static_cast<size_t>(index) >= plugins_->Count())
    return {};
  const win::TXData* host = plugins_->At(static_cast<size_t>(index)).XData.get();
  return host != nullptr ? host->Name : std::string();
}

// Goes from the item's plug-in index to its host, then from DockletID to the instance, and returns
// that instance's ID. A gap at any step gives 0, the value FindDocklet takes as a request for a
// new ID.
int32_t TItemEnvironment::DockletPersistentId(const TDock& item) {
  if (plugins_ == nullptr || item.DockletIndex < 0 ||
      static_cast<size_t>(item.DockletIndex) >= plugins_->Count())
    return 0;
  const win::TXData* host = plugins_->At(static_cast<size_t>(item.DockletIndex)).XData.get();
  const TXDataItem* instance = host != nullptr ? host->Instances.At(item.DockletID) : nullptr;
  return instance != nullptr ? static_cast<int32_t>(instance->ID) : 0;
}

}  // namespace qv
