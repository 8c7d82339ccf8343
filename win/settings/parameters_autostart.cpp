/*
 * Turns starting with Windows on and off through a shortcut file, whose presence is itself the
 * state, so no setting is stored here. The test and the change both take the link's path from one
 * function and give up when it is empty.
 */
#include "win/settings/parameters_autostart.h"

#include <windows.h>

#include <shlobj.h>

#include "core/io/file_store.h"
#include "win/common/utf.h"
#include "win/shell/shortcuts.h"

namespace qv::win {
namespace {

std::string RunningProgram() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length =
        ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0)
      return {};
    // A path that does not fit returns the full buffer size, so only a smaller length is complete;
    // otherwise the buffer doubles, from 260 to 520 and so on.
    if (length < path.size())
      return Narrow(std::wstring_view(path.data(), length));
    path.resize(path.size() * 2);
  }
}

}  // namespace

std::string AutostartLinkPath() {
  wchar_t folder[MAX_PATH] = {};
  // A profile that never had a program start with it may lack the folder.
  if (FAILED(::SHGetFolderPathW(nullptr, CSIDL_STARTUP | CSIDL_FLAG_CREATE, nullptr,
                                SHGFP_TYPE_CURRENT, folder)))
    return {};
  return Narrow(folder) + "\\QuorvaneDock.lnk";
}

bool AutostartLinkExists() {
  const std::string link = AutostartLinkPath();
  return !link.empty() && io::FileExists(link);
}

bool SetAutostart(bool on) {
  const std::string link = AutostartLinkPath();
  if (link.empty())
    return false;
  if (on)
    return CreateShortcut(RunningProgram(), link);
  // A link that was already gone counts as success, since autostart is then off as asked.
  return ::DeleteFileW(Widen(link).c_str()) != FALSE || !io::FileExists(link);
}

}  // namespace qv::win
