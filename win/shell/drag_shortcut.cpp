/*
 * Ties a temporary .lnk file and its folder to the life of one object. A non-empty path_ means the
 * object owns a file; moving empties the source, so just one object deletes it.
 */
#include "win/shell/drag_shortcut.h"

#include <windows.h>

#include <utility>

#include "core/io/file_store.h"
#include "win/common/utf.h"
#include "win/shell/shell_places.h"
#include "win/shell/shortcuts.h"

namespace qv::win {

std::optional<TDragShortcut> TDragShortcut::Make(const std::string& folder,
                                                 const std::string& target,
                                                 const std::string& name) {
  if (!io::CreateDirectories(folder))
    return std::nullopt;
  // Plain concatenation, so the folder must end in a separator. The object exists before the file
  // does: if writing fails, its destructor still removes the folder just made.
  TDragShortcut link(folder, folder + name + ".lnk");
  if (!CreateShortcut(target, link.path_))
    return std::nullopt;
  return link;
}

TDragShortcut::TDragShortcut(TDragShortcut&& other) noexcept
    : folder_(std::exchange(other.folder_, {})), path_(std::exchange(other.path_, {})) {}

TDragShortcut& TDragShortcut::operator=(TDragShortcut&& other) noexcept {
  // Without this test, assigning an object to itself would delete its own file.
  if (this != &other) {
    Remove();
    folder_ = std::exchange(other.folder_, {});
    path_ = std::exchange(other.path_, {});
  }
  return *this;
}

TDragShortcut::~TDragShortcut() {
  Remove();
}

void TDragShortcut::Remove() {
  if (path_.empty())
    return;
  ::DeleteFileW(Widen(path_).c_str());
  // Only an empty folder goes.
  ::RemoveDirectoryW(Widen(folder_).c_str());
  path_.clear();
  folder_.clear();
}

// The process id keeps two running copies apart: with temporary folder "C:\T\" and id 1234 the
// name ends in "-1234\".
std::string DragShortcutFolder() {
  return TempFolder() + "QuorvaneDock-" + std::to_string(::GetCurrentProcessId()) + "\\";
}

}  // namespace qv::win
