// Paths that other programs ask the dock to keep. The sender writes the
// request into a named mapping and sends the dock window the message with
// the mapping's size; its send returns once the dock is done with the
// memory. A folder becomes a folder stack at the end of the dock, anything
// else an entry of the "Other" stack. The path is only kept, never started.
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

#include "core/stacks/add_stack_block.h"
#include "core/stacks/add_stack_target.h"
#include "win/app/dock_window.h"
#include "win/common/unique_handle.h"
#include "win/docklets/plugin_strings.h"
#include "win/launch/shell_open.h"
#include "win/shell/base_name.h"

namespace qv::win {
namespace {

// A sender may add many files in a row: they are written together, at most
// this long after the first one not yet saved, rather than the whole file
// once per entry; a steady stream of them is still saved as it goes.
constexpr UINT kItemsSaveDelayMs = 500;

void UnmapView(void* view) {
  ::UnmapViewOfFile(view);
}
void* NoView() {
  return nullptr;
}
using UniqueView = Unique<void*, UnmapView, NoView>;

// How much of the view can be read: the system maps whole pages, so this is
// at least the size asked for.
size_t ReadableBytes(const void* view) {
  MEMORY_BASIC_INFORMATION info{};
  if (::VirtualQuery(view, &info, sizeof info) == 0)
    return 0;
  return info.RegionSize;
}

// Opens the sender's own mapping, never a new one: a sender that made none
// is told so (answer 1) rather than handed an empty block of the dock's.
// `size` has been accepted, so it fits the 32 bits the view takes.
AddStackBlock ReadSenderBlock(uint64_t size) {
  AddStackBlock failed;
  failed.Answer = kAddStackAnswerNoView;
  const UniqueHandle mapping(::OpenFileMappingA(FILE_MAP_ALL_ACCESS, FALSE, kAddStackMappingName));
  if (!mapping)
    return failed;
  const UniqueView view(
      ::MapViewOfFile(mapping.get(), FILE_MAP_ALL_ACCESS, 0, 0, static_cast<SIZE_T>(size)));
  if (!view)
    return failed;
  const auto* bytes = static_cast<const char*>(view.get());
  AddStackBlock block = ReadAddStackBlock(size, std::string_view(bytes, ReadableBytes(bytes)));
  // The sender may read Mode back: an unknown one was taken as 0.
  if (block.WriteModeBack) {
    const int32_t folderMode = kAddStackModeAuto;
    std::memcpy(view.get(), &folderMode, sizeof folderMode);
  }
  return block;
}

PathOnDisk DiskKindOf(std::string_view path) {
  switch (ProbePath(path)) {
    case PathKind::File:
      return PathOnDisk::File;
    case PathKind::Folder:
      return PathOnDisk::Folder;
    case PathKind::Missing:
      break;
  }
  return PathOnDisk::Missing;
}

}  // namespace

LRESULT TfrmKelvDock::OnAddStackMessage(WPARAM wParam) {
  const uint64_t size = wParam;
  if (!AddStackSizeAccepted(size))
    return kAddStackAnswerDone;
  const AddStackBlock block = ReadSenderBlock(size);
  // The window exists before the items are loaded and after they are gone:
  // a request then is answered but not kept.
  if (block.Request && itemEnvironment_ && renderer_ && !shutDown_)
    KeepRequestedPath(AnsiToUtf8(block.Request->Path), block.Request->AsFile);
  return block.Answer;
}

void TfrmKelvDock::KeepRequestedPath(std::string path, bool asFile) {
  const AddStackTarget target = PlaceAddedPath(asFile, DiskKindOf(path), items_.First());
  switch (target.Place) {
    case AddStackPlace::NewFolderStack:
      AddRequestedFolderStack(std::move(path));
      break;
    case AddStackPlace::EntryOfStack:
      AddRequestedEntryTo(*target.Stack, std::move(path), target.RedrawWindow);
      break;
    case AddStackPlace::NewOtherStack:
      AddRequestedOtherStack(std::move(path));
      break;
  }
}

void TfrmKelvDock::AddRequestedFolderStack(std::string path) {
  TDock* item = items_.AppendItem(ItemKind::Normal);
  const std::string base = ExtractBaseName(path);
  item->Caption = base.empty() ? path : base;
  item->Cmd = std::move(path);
  MakeFolderStackOf(*item);
  FinishAdding(*item, AddMotion::Animated);
}

// An open window shows the new entry at once; a closed stack bounces
// instead, to show where it went.
void TfrmKelvDock::AddRequestedEntryTo(TDock& stack, std::string path, bool redrawWindow) {
  AddRequestedEntry(stack, std::move(path), *itemEnvironment_);
  itemEnvironment_->SortStack(stack);
  RedrawStackItem(stack);
  if (redrawWindow)
    stack.StackWindow->EntriesRefilled();
  else
    StartBounceOf(stack);
  SaveItemsSoon();
}

void TfrmKelvDock::AddRequestedOtherStack(std::string path) {
  TDock* item = items_.AppendItem(ItemKind::Normal);
  MakeOtherStack(*item);
  AddRequestedEntry(*item, std::move(path), *itemEnvironment_);
  FinishAdding(*item, AddMotion::Animated);
}

void TfrmKelvDock::SaveItemsSoon() {
  if (!timers_.Running(DockTimer::ItemsSave))
    timers_.Start(DockTimer::ItemsSave, kItemsSaveDelayMs);
}

void TfrmKelvDock::OnItemsSaveTick() {
  timers_.Stop(DockTimer::ItemsSave);
  SaveDockItems();
}

}  // namespace qv::win
