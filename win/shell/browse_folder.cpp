/*
 * Shows the shell's folder picker as a modal dialog and returns the chosen path. BrowseForFolder
 * turns the root into an item list, disables the thread's other windows while the picker is open
 * and converts the result back to a path. The start folder is selected from the callback once the
 * dialog is initialized. Item lists are freed by their owners on every return.
 */
#include "win/shell/browse_folder.h"

#include <shlobj.h>

#include <vector>

#include "core/io/file_store.h"
#include "win/common/unique_handle.h"
#include "win/common/utf.h"
#include "win/shell/com_ptr.h"

namespace qv::win {
namespace {

void FreeItemList(PIDLIST_ABSOLUTE list) {
  ::CoTaskMemFree(list);
}
PIDLIST_ABSOLUTE NoItemList() {
  return nullptr;
}
using UniqueItemList = Unique<PIDLIST_ABSOLUTE, FreeItemList, NoItemList>;

// Disables the thread's enabled top-level windows for its lifetime, so that
// nothing but the picker takes input, and enables them again however the
// picker ends.
class OtherWindowsDisabled {
 public:
  OtherWindowsDisabled() {
    ::EnumThreadWindows(::GetCurrentThreadId(), &Collect, reinterpret_cast<LPARAM>(&windows_));
    for (HWND window : windows_)
      ::EnableWindow(window, FALSE);
  }
  ~OtherWindowsDisabled() {
    for (HWND window : windows_)
      ::EnableWindow(window, TRUE);
  }
  OtherWindowsDisabled(const OtherWindowsDisabled&) = delete;
  OtherWindowsDisabled& operator=(const OtherWindowsDisabled&) = delete;

 private:
  static BOOL CALLBACK Collect(HWND window, LPARAM list) {
    // Windows that are already disabled are left out, so the destructor does not enable something
    // that was off before.
    if (::IsWindowEnabled(window))
      reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
    // TRUE continues the enumeration; FALSE would stop at the first window.
    return TRUE;
  }
  std::vector<HWND> windows_;
};

// data is the start path, which lives on BrowseForFolder's stack for as long as the dialog runs.
// An empty one leaves the shell's own first selection.
int CALLBACK SelectInitialFolder(HWND dialog, UINT message, LPARAM, LPARAM data) {
  const auto* start = reinterpret_cast<const std::wstring*>(data);
  if (message == BFFM_INITIALIZED && start != nullptr && !start->empty())
    ::SendMessageW(dialog, BFFM_SETSELECTIONW, TRUE, reinterpret_cast<LPARAM>(start->c_str()));
  return 0;
}

UINT Flags(const BrowseOptions& options) {
  UINT flags = BIF_RETURNONLYFSDIRS | BIF_NEWDIALOGSTYLE;
  if (options.editBox)
    flags |= BIF_EDITBOX;
  if (options.includeFiles)
    flags |= BIF_BROWSEINCLUDEFILES;
  if (!options.allowNewFolder)
    flags |= BIF_NONEWFOLDERBUTTON;
  return flags;
}

}  // namespace

bool BrowseForFolder(HWND owner, const std::string& title, const std::string& root,
                     std::string& path, const BrowseOptions& options) {
  // A start path that is not an existing folder is emptied, and the caller's string stays empty if
  // the user cancels.
  if (!io::DirectoryExists(path))
    path.clear();
  // Declared before the item lists, so it is destroyed after them.
  const ComApartment com;
  UniqueItemList rootList;
  if (!root.empty()) {
    PIDLIST_ABSOLUTE parsed = nullptr;
    // A root that cannot be parsed leaves the list empty, and the picker then starts from the
    // desktop.
    if (SUCCEEDED(::SHParseDisplayName(Widen(root).c_str(), nullptr, &parsed, 0, nullptr)))
      rootList.reset(parsed);
  }
  const std::wstring wideTitle = Widen(title);
  const std::wstring start = Widen(path);
  wchar_t displayName[MAX_PATH] = {};
  BROWSEINFOW info{};
  info.hwndOwner = owner;
  info.pidlRoot = rootList.get();
  info.pszDisplayName = displayName;
  info.lpszTitle = wideTitle.c_str();
  info.ulFlags = Flags(options);
  info.lpfn = &SelectInitialFolder;
  info.lParam = reinterpret_cast<LPARAM>(&start);
  UniqueItemList chosen;
  {
    // The picker does not exist yet when the windows are collected, so it stays enabled. The block
    // ends before the result is examined, so every return below finds the windows enabled again.
    const OtherWindowsDisabled disabled;
    chosen.reset(::SHBrowseForFolderW(&info));
  }
  if (!chosen)
    return false;
  wchar_t folder[MAX_PATH] = {};
  // Fails for an item that has no file system path; path is not overwritten then.
  if (!::SHGetPathFromIDListW(chosen.get(), folder))
    return false;
  path = Narrow(folder);
  return !path.empty();
}

}  // namespace qv::win
