#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/dock/dock_item.h"
#include "core/dock/file_class.h"
#include "core/stacks/stack_env.h"

namespace qv {

// A stack's StackType: 0 for folder and hand-made stacks, 1..5 for the
// typed stacks that other processes' requests make.
enum StackTypeValue : uint8_t {
  kStackTypeNone = 0,
  kStackTypeVideo = 1,
  kStackTypeAudio = 2,
  kStackTypePicture = 3,
  kStackTypeText = 4,
  kStackTypeOther = 5,
};

// The stack type a file class belongs in; Folder has none.
uint8_t StackTypeOf(FileClass fileClass);
// "Video", "Audio", "Picture", "Text", "Other": the captions of the typed
// stacks; empty for 0 and unknown types.
std::string_view StackTypeName(uint8_t type);

// What the requested path is on disk.
enum class PathOnDisk { Missing, File, Folder };

enum class AddStackPlace {
  NewFolderStack,  // a new folder stack at the end of the dock, then watched
  EntryOfStack,    // a new entry of Stack, then sorted by its order
  NewOtherStack,   // a new "Other" stack at the end holding the one entry
};

struct AddStackTarget {
  AddStackPlace Place = AddStackPlace::NewOtherStack;
  TDock* Stack = nullptr;  // EntryOfStack only
  // EntryOfStack: its open window is laid out and rendered again, or, when
  // it is closed, the item bounces. New items show their add animation.
  bool RedrawWindow = false;
  bool Bounce = false;

  bool operator==(const AddStackTarget&) const = default;
};

// Where a requested path goes, the dock's items starting at `first`. An
// existing folder asked for without `asFile` becomes a folder stack; every
// other path is a file of the "Other" kind, whatever its class, and joins
// the first stack of that type in dock order. A path that does not exist
// gets a new "Other" stack of its own.
AddStackTarget PlaceAddedPath(bool asFile, PathOnDisk disk, TDock* first);

// A new item becomes an empty "Other" stack, shown automatically and sorted
// by name.
void MakeOtherStack(TDock& item);

// Appends the path as it was given (a shortcut stays a shortcut), captioned
// by its base name or, without one, the whole path, with its picture
// requested.
TStack& AddRequestedEntry(TDock& stack, std::string path, StackEnvironment& env);

}  // namespace qv
