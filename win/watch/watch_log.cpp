/*
 * Appends one line per call, opening and closing the log each time.
 */
#include "win/watch/watch_log.h"

#include <windows.h>

#include <string>

namespace qv::win {
namespace {

std::wstring LogFile() {
  wchar_t path[MAX_PATH] = {};
  // Too long a value returns the size needed, not a copied length, so MAX_PATH or more counts as
  // unset.
  const DWORD length = ::GetEnvironmentVariableW(L"QUORVANE_WATCH_LOG", path, MAX_PATH);
  return length > 0 && length < MAX_PATH ? std::wstring(path, length) : std::wstring();
}

}  // namespace

void NoteRefill(size_t entries) {
  // Read once, at the first call; changing the variable later has no effect.
  static const std::wstring file = LogFile();
  if (file.empty())
    return;
  HANDLE log = ::CreateFileW(file.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE,
                             nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (log == INVALID_HANDLE_VALUE)
    return;
  const std::string line =
      "refill " + std::to_string(::GetTickCount64()) + " " + std::to_string(entries) + "\r\n";
  DWORD written = 0;
  ::WriteFile(log, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
  ::CloseHandle(log);
}

}  // namespace qv::win
