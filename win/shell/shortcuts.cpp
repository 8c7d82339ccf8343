/*
 * Reads and writes .lnk files through the shell's link object: IShellLinkW holds the target,
 * IPersistFile loads or saves the file.
 */
#include "win/shell/shortcuts.h"

#include <windows.h>
#include <objidl.h>
#include <shlobj.h>
#include <shlwapi.h>

#include <string_view>

#include "win/common/utf.h"
#include "win/shell/com_ptr.h"

namespace qv::win {

std::string ResolveShortcut(const std::string& linkPath) {
  // Declared first so that it is destroyed last, after the interface pointers have been released.
  const ComApartment com;
  auto link = CreateInstance<IShellLinkW>(CLSID_ShellLink);
  // An empty link gives an empty file, so testing file covers both.
  auto file = link.As<IPersistFile>();
  if (!file || FAILED(file->Load(Widen(linkPath).c_str(), STGM_READ)))
    return linkPath;
  wchar_t target[4096] = {};
  // GetPath answers S_FALSE, a success code, when the link has no path, hence the comparison with
  // S_OK.
  if (link->GetPath(target, static_cast<int>(std::size(target)), nullptr, SLGP_UNCPRIORITY) !=
          S_OK ||
      target[0] == L'\0')
    return linkPath;
  return Narrow(target);
}

bool CreateShortcut(const std::string& target, const std::string& linkPath) {
  const ComApartment com;
  auto link = CreateInstance<IShellLinkW>(CLSID_ShellLink);
  auto file = link.As<IPersistFile>();
  return file && SUCCEEDED(link->SetPath(Widen(target).c_str())) &&
         SUCCEEDED(file->Save(Widen(linkPath).c_str(), FALSE));
}

bool IsShortcutPath(const std::string& path) {
  constexpr std::string_view kSuffix = ".lnk";
  if (path.size() < kSuffix.size())
    return false;
  for (size_t i = 0; i < kSuffix.size(); ++i) {
    // For "A.LNK" the comparison starts at index 1, the dot.
    char c = path[path.size() - kSuffix.size() + i];
    if (c >= 'A' && c <= 'Z')
      c = static_cast<char>(c - 'A' + 'a');
    if (c != kSuffix[i])
      return false;
  }
  return true;
}

}  // namespace qv::win
