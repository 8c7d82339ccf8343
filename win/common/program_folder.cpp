/*
 * Asks Windows for the executable's full path and cuts it after the last slash or backslash.
 */
#include "win/common/program_folder.h"

#include <windows.h>

#include "win/common/utf.h"

namespace qv::win {

std::string ProgramFolder() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    DWORD n = ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (n == 0)
      return {};
    // A result that fills the buffer was cut short, so try again with twice the room.
    if (n < path.size()) {
      path.resize(n);
      break;
    }
    path.resize(path.size() * 2);
  }
  path.resize(path.find_last_of(L"\\/") + 1);
  return Narrow(path);
}

}  // namespace qv::win
