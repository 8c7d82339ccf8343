#include "win/shell/choose_picture.h"

#include <shobjidl.h>

#include "win/common/utf.h"
#include "win/shell/com_ptr.h"

namespace qv::win {
namespace {

bool Prepare(IFileOpenDialog& dialog, const ChoosePictureTexts& texts) {
  FILEOPENDIALOGOPTIONS options = 0;
  if (FAILED(dialog.GetOptions(&options)))
    return false;
  options |= FOS_FILEMUSTEXIST | FOS_FORCEFILESYSTEM;
  if (FAILED(dialog.SetOptions(options)))
    return false;
  const COMDLG_FILTERSPEC filter{texts.FilterName.c_str(), texts.Pattern.c_str()};
  dialog.SetFileTypes(1, &filter);
  return true;
}

// Opens the dialog at the current picture, so a user trying several looks
// need not find the folder again each time.
void StartAt(IFileOpenDialog& dialog, const std::string& current) {
  if (current.empty())
    return;
  const std::wstring path = Widen(current);
  const size_t slash = path.find_last_of(L"\\/");
  if (slash == std::wstring::npos)
    return;
  ComPtr<IShellItem> folder;
  if (SUCCEEDED(::SHCreateItemFromParsingName(path.substr(0, slash).c_str(), nullptr,
                                              IID_PPV_ARGS(folder.put()))))
    dialog.SetFolder(folder.get());
  dialog.SetFileName(path.substr(slash + 1).c_str());
}

}  // namespace

std::optional<std::string> ChoosePicture(HWND owner, const ChoosePictureTexts& texts,
                                         const std::string& current) {
  auto dialog = CreateInstance<IFileOpenDialog>(CLSID_FileOpenDialog);
  if (!dialog || !Prepare(*dialog, texts))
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
  return utf8;
}

}  // namespace qv::win
