/*
 * Shows the shell's open dialog for one existing file. ChoosePicture is ChooseFile with links
 * followed; ChooseFile prepares the dialog, points it at the current file, shows it and converts
 * the result to UTF-8. The calling thread must already have COM, or creating the dialog fails and
 * nothing is returned.
 */
#include "win/shell/choose_picture.h"

#include <shobjidl.h>

#include "win/common/utf.h"
#include "win/shell/com_ptr.h"

namespace qv::win {
namespace {

bool Prepare(IFileOpenDialog& dialog, const FileChoice& choice) {
  FILEOPENDIALOGOPTIONS options = 0;
  if (FAILED(dialog.GetOptions(&options)))
    return false;
  options |= FOS_FILEMUSTEXIST | FOS_FORCEFILESYSTEM;
  if (!choice.FollowLinks)
    options |= FOS_NODEREFERENCELINKS;
  if (FAILED(dialog.SetOptions(options)))
    return false;
  const COMDLG_FILTERSPEC filter{choice.FilterName.c_str(), choice.Pattern.c_str()};
  dialog.SetFileTypes(1, &filter);
  return true;
}

// Opens the dialog where the current file is, so a user trying several
// need not find the folder again each time.
void StartAt(IFileOpenDialog& dialog, const std::string& current) {
  if (current.empty())
    return;
  const std::wstring path = Widen(current);
  // The separator stays with the folder: "C:\pics\a.png" splits at 7 into "C:\pics\" and "a.png".
  // The colon covers "C:a.png", which gives "C:" and "a.png".
  const size_t slash = path.find_last_of(L"\\/:");
  if (slash == std::wstring::npos) {
    dialog.SetFileName(path.c_str());
    return;
  }
  ComPtr<IShellItem> folder;
  // When the folder no longer exists the dialog keeps its own starting place, and the name is
  // still filled in.
  if (SUCCEEDED(::SHCreateItemFromParsingName(path.substr(0, slash + 1).c_str(), nullptr,
                                              IID_PPV_ARGS(folder.put()))))
    dialog.SetFolder(folder.get());
  dialog.SetFileName(path.substr(slash + 1).c_str());
}

}  // namespace

std::optional<std::string> ChooseFile(HWND owner, const FileChoice& choice,
                                      const std::string& current) {
  auto dialog = CreateInstance<IFileOpenDialog>(CLSID_FileOpenDialog);
  if (!dialog || !Prepare(*dialog, choice))
    return std::nullopt;
  StartAt(*dialog, current);
  // A cancel comes back as a failed HRESULT, so it takes the same way out as an error.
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
  return utf8;
}

std::optional<std::string> ChoosePicture(HWND owner, const ChoosePictureTexts& texts,
                                         const std::string& current) {
  return ChooseFile(owner, FileChoice{texts.FilterName, texts.Pattern, true}, current);
}

}  // namespace qv::win
