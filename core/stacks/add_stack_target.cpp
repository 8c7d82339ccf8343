/*
 * Decides where a path requested by another process lands and builds the stack or entry for it.
 * PlaceAddedPath only reads the dock's linked items and returns a plan; MakeOtherStack and
 * AddRequestedEntry make the changes. The search goes by StackType alone, so the value
 * MakeOtherStack sets is what lets a later request find that stack again.
 */
#include "core/stacks/add_stack_target.h"

#include <array>

#include "core/stacks/stack_additions.h"

namespace qv {
namespace {

// Indexed by StackTypeValue, so the order here must follow that enum.
constexpr std::array<std::string_view, 6> kTypeNames = {"",        "Video", "Audio",
                                                        "Picture", "Text",  "Other"};

TDock* FirstStackOfType(TDock* first, uint8_t type) {
  for (TDock* item = first; item != nullptr; item = item->Next) {
    if (item->StackType == type)
      return item;
  }
  return nullptr;
}

}  // namespace

uint8_t StackTypeOf(FileClass fileClass) {
  switch (fileClass) {
    case FileClass::Picture:
      return kStackTypePicture;
    case FileClass::Video:
      return kStackTypeVideo;
    case FileClass::Audio:
      return kStackTypeAudio;
    case FileClass::Text:
      return kStackTypeText;
    case FileClass::Other:
      return kStackTypeOther;
    case FileClass::Folder:
      return kStackTypeNone;
  }
  return kStackTypeOther;
}

std::string_view StackTypeName(uint8_t type) {
  return type < kTypeNames.size() ? kTypeNames[type] : std::string_view();
}

AddStackTarget PlaceAddedPath(bool asFile, PathOnDisk disk, TDock* first) {
  AddStackTarget target;
  if (!asFile && disk == PathOnDisk::Folder) {
    target.Place = AddStackPlace::NewFolderStack;
    return target;
  }
  // A missing path skips the search and keeps the default NewOtherStack, the same result as when
  // the dock has no stack of this type.
  TDock* stack = disk == PathOnDisk::Missing ? nullptr : FirstStackOfType(first, kStackTypeOther);
  if (stack == nullptr)
    return target;
  target.Place = AddStackPlace::EntryOfStack;
  target.Stack = stack;
  // A stack marked open but without a window counts as closed, so exactly one of RedrawWindow and
  // Bounce is set.
  target.RedrawWindow = stack->StackOpen && stack->StackWindow != nullptr;
  target.Bounce = !target.RedrawWindow;
  return target;
}

void MakeOtherStack(TDock& item) {
  MakeHandMadeStack(item);
  item.Caption = std::string(StackTypeName(kStackTypeOther));
  item.Cmd.clear();
  item.StackType = kStackTypeOther;
}

TStack& AddRequestedEntry(TDock& stack, std::string path, StackEnvironment& env) {
  TStack& entry = stack.StackItems.emplace_back();
  std::string base = env.BaseName(path);
  entry.Caption = base.empty() ? path : std::move(base);
  entry.Cmd = std::move(path);
  env.RequestEntryPicture(stack, entry);
  return entry;
}

}  // namespace qv
