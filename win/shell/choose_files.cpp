/*
 * Shows the shell's open dialog for several files and turns the choice into UTF-8 paths.
 * ChooseFiles creates the dialog, Prepare sets it up before it is shown, and PathsOf then reads
 * the results through PathOf. COM is not initialised here, so the calling thread must already have
 * it.
 */
#include "win/shell/choose_files.h"

#include <shobjidl.h>

#include "win/common/utf.h"
#include "win/shell/com_ptr.h"

namespace qv::win {
namespace {

// The shell allocates the string, so it is copied to UTF-8 before CoTaskMemFree releases it.
std::optional<std::string> PathOf(IShellItem* item) {
  PWSTR path = nullptr;
  if (FAILED(item->GetDisplayName(SIGDN_FILESYSPATH, &path)) || path == nullptr)
    return std::nullopt;
  std::string utf8 = Narrow(path);
  ::CoTaskMemFree(path);
  return utf8;
}

bool Prepare(IFileOpenDialog& dialog, const ChooseFilesTexts& texts) {
  // The dialog's existing options are read first so that the new flags add to its defaults instead
  // of replacing them.
  FILEOPENDIALOGOPTIONS options = 0;
  if (FAILED(dialog.GetOptions(&options)))
    return false;
  // A shortcut is added as what it points at, which the dock resolves
  // itself; the dialog must not do it first.
  options |=
      FOS_ALLOWMULTISELECT | FOS_FILEMUSTEXIST | FOS_FORCEFILESYSTEM | FOS_NODEREFERENCELINKS;
  if (FAILED(dialog.SetOptions(options)))
    return false;
  const COMDLG_FILTERSPEC filter{texts.FilterName.c_str(), L"*.*"};
  dialog.SetFileTypes(1, &filter);
  if (!texts.Title.empty())
    dialog.SetTitle(texts.Title.c_str());
  return true;
}

std::vector<std::string> PathsOf(IShellItemArray& chosen) {
  std::vector<std::string> paths;
  DWORD count = 0;
  if (FAILED(chosen.GetCount(&count)))
    return paths;
  for (DWORD i = 0; i < count; ++i) {
    ComPtr<IShellItem> item;
    // An item that gives no path is skipped and the rest are kept.
    if (FAILED(chosen.GetItemAt(i, item.put())))
      continue;
    if (auto path = PathOf(item.get()))
      paths.push_back(std::move(*path));
  }
  return paths;
}

}  // namespace

std::optional<std::vector<std::string>> ChooseFiles(HWND owner, const ChooseFilesTexts& texts) {
  auto dialog = CreateInstance<IFileOpenDialog>(CLSID_FileOpenDialog);
  if (!dialog || !Prepare(*dialog, texts))
    return std::nullopt;
  if (FAILED(dialog->Show(owner)))
    return std::nullopt;
  ComPtr<IShellItemArray> chosen;
  if (FAILED(dialog->GetResults(chosen.put())))
    return std::nullopt;
  std::vector<std::string> paths = PathsOf(*chosen);
  // A list that is returned therefore holds at least one path.
  if (paths.empty())
    return std::nullopt;
  return paths;
}

}  // namespace qv::win
