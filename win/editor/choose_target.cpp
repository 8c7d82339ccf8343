#include "win/editor/choose_target.h"

#include <shobjidl.h>

#include "win/common/utf.h"
#include "win/shell/com_ptr.h"
#include "win/shell/shortcuts.h"

namespace qv::win {
namespace {

bool Prepare(IFileOpenDialog& dialog) {
  FILEOPENDIALOGOPTIONS options = 0;
  if (FAILED(dialog.GetOptions(&options)))
    return false;
  // The dialog would give a link without a file-system target as nothing at
  // all: links are resolved here instead.
  options |= FOS_FILEMUSTEXIST | FOS_FORCEFILESYSTEM | FOS_NODEREFERENCELINKS;
  if (FAILED(dialog.SetOptions(options)))
    return false;
  const COMDLG_FILTERSPEC filter{L"All Files (*.*)", L"*.*"};
  dialog.SetFileTypes(1, &filter);
  return true;
}

void StartAt(IFileOpenDialog& dialog, const std::string& current) {
  const std::wstring path = Widen(current);
  const size_t slash = path.find_last_of(L"\\/:");
  if (slash == std::wstring::npos) {
    dialog.SetFileName(path.c_str());
    return;
  }
  ComPtr<IShellItem> folder;
  if (SUCCEEDED(::SHCreateItemFromParsingName(path.substr(0, slash + 1).c_str(), nullptr,
                                              IID_PPV_ARGS(folder.put()))))
    dialog.SetFolder(folder.get());
  dialog.SetFileName(path.substr(slash + 1).c_str());
}

}  // namespace

std::optional<std::string> ChooseTarget(HWND owner, const std::string& current) {
  const ComApartment com;
  auto dialog = CreateInstance<IFileOpenDialog>(CLSID_FileOpenDialog);
  if (!dialog || !Prepare(*dialog))
    return std::nullopt;
  StartAt(*dialog, current);
  if (FAILED(dialog->Show(owner)))
    return std::nullopt;
  ComPtr<IShellItem> chosen;
  if (FAILED(dialog->GetResult(chosen.put())))
    return std::nullopt;
  PWSTR path = nullptr;
  if (FAILED(chosen->GetDisplayName(SIGDN_FILESYSPATH, &path)) || path == nullptr)
    return std::nullopt;
  std::string utf8 = Narrow(path);
  ::CoTaskMemFree(path);
  return IsShortcutPath(utf8) ? ResolveShortcut(utf8) : utf8;
}

}  // namespace qv::win
