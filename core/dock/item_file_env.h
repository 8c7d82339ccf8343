#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/dock/dock_item.h"
#include "core/graphics/bitmap_handle.h"
#include "core/stacks/stack_entry.h"

namespace qv {

// Where a docklet item found its plug-in: the plug-in's index in the plug-in
// list and the item's 0-based instance number among that plug-in's items.
struct DockletSlot {
  int32_t Index = -1;
  int32_t Id = -1;
};

// Everything the item file needs from the rest of the program: the file
// system as item paths see it, the icon worker, folder watching, the skin and
// the docklet plug-ins. The dock window passes the real services; tests pass
// a fake, so the whole file logic runs without a desktop.
class ItemFileEnvironment {
 public:
  virtual ~ItemFileEnvironment() = default;

  // Item paths as stored; relative ones count from the current directory.
  virtual bool FileExists(const std::string& path) = 0;
  virtual bool FolderExists(const std::string& path) = 0;
  virtual bool PathExists(const std::string& path) {
    return FileExists(path) || FolderExists(path);
  }
  virtual std::string CurrentDirectory() = 0;
  virtual void ChangeCurrentDirectory(const std::string& path) = 0;

  // The icon worker must not draw into items while the list is rebuilt.
  virtual void PauseWorker() = 0;
  virtual void ResumeWorker() = 0;
  // Queue the picture of an item (from its Cmd and Icon) or of a stack entry.
  virtual void RequestItemPicture(TDock& item) = 0;
  virtual void RequestEntryPicture(TDock& stack, TStack& entry) = 0;

  virtual void WatchFolder(TDock& item) = 0;
  // Lists the folder named by the stack's Cmd into its entries.
  virtual void FillFolderStack(TDock& stack) = 0;
  // Orders the entries by the stack's StackSort.
  virtual void SortStack(TDock& stack) = 0;

  // The picture file drawn over a stack's pile; null when it cannot be read.
  virtual BitmapPtr LoadPicture(const std::string& path) = 0;
  // A copy of the current skin's image with the given element index.
  virtual BitmapPtr SkinImageCopy(int element) = 0;

  // Finds the plug-in named `name` (ignoring case) and makes an instance
  // with the persistent number (0 asks for a new one). None, with no
  // instance made, when the plug-in is missing or its library is not loaded.
  virtual std::optional<DockletSlot> FindDocklet(const std::string& name, int32_t persistentId) = 0;
  virtual std::string DockletName(int32_t index) = 0;
  // The number that brings this instance's data back at the next start.
  virtual int32_t DockletPersistentId(const TDock& item) = 0;
};

}  // namespace qv
