#pragma once

#include <functional>
#include <string>

#include "core/dock/dock_item.h"
#include "core/graphics/bitmap_handle.h"
#include "core/stacks/stack_order.h"

namespace qv {

// One name a folder listing gives, with what the listing knows of it.
struct ListedFile {
  std::string Name;  // UTF-8, the whole name
  bool Hidden = false;
  bool System = false;
  bool IsFolder = false;
  FileTimes Times;
};

// How a listing ended.
enum class ListOutcome {
  Listed,   // every name was given, or the visitor stopped it
  Missing,  // no such folder (any more)
  Denied,   // the folder may not be read
  Failed,   // anything else
};

// Whether the listing goes on after a name.
enum class ListStep { Continue, Stop };

// What filling and changing stacks asks of the outside world.
class StackEnvironment : public EntryFacts {
 public:
  // Gives the folder's names in the file system's order, "." and ".."
  // included when the file system has them.
  virtual ListOutcome ListFolder(const std::string& folder,
                                 const std::function<ListStep(const ListedFile&)>& visit) = 0;
  // The target of a shortcut file; the link's own path when it has none.
  virtual std::string ResolveShortcut(const std::string& linkPath) = 0;
  // The last component of the path, without the extension of an existing
  // file; empty when there is none.
  virtual std::string BaseName(const std::string& path) = 0;
  // Withdraws the pictures still queued for the stack and its entries
  // before the entries they target are freed.
  virtual void WithdrawPictures(TDock& stack) = 0;
  // Sets the entry's picture from its Cmd and Icon (possibly later).
  virtual void RequestEntryPicture(TDock& stack, TStack& entry) = 0;
  // Copies of the skin's open-folder and folder pictures.
  virtual BitmapPtr OpenFolderPicture() = 0;
  virtual BitmapPtr FolderPicture() = 0;
};

}  // namespace qv
