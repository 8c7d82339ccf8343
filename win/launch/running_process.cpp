#include "win/launch/running_process.h"

#include <tlhelp32.h>

#include <string>

#include "win/common/unique_handle.h"
#include "win/common/utf.h"

namespace qv::win {
namespace {

std::wstring ImagePathOf(DWORD processId) {
  UniqueHandle process(::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId));
  if (!process)
    return {};
  wchar_t buffer[MAX_PATH * 4];
  DWORD size = static_cast<DWORD>(std::size(buffer));
  if (!::QueryFullProcessImageNameW(process.get(), 0, buffer, &size))
    return {};
  return std::wstring(buffer, size);
}

bool SamePathIgnoringCase(const std::wstring& a, const std::wstring& b) {
  return ::CompareStringOrdinal(a.c_str(), static_cast<int>(a.size()), b.c_str(),
                                static_cast<int>(b.size()), TRUE) == CSTR_EQUAL;
}

struct WindowSearch {
  DWORD processId = 0;
  HWND found = nullptr;
};

// Runs inside EnumWindows: nothing here may throw.
BOOL CALLBACK TakeFirstVisible(HWND window, LPARAM context) noexcept {
  auto& search = *reinterpret_cast<WindowSearch*>(context);
  DWORD owner = 0;
  ::GetWindowThreadProcessId(window, &owner);
  if (owner != search.processId || !::IsWindowVisible(window))
    return TRUE;
  search.found = window;
  return FALSE;
}

}  // namespace

std::optional<DWORD> FindRunningProcess(std::string_view imagePath) {
  if (imagePath.empty())
    return std::nullopt;
  // The snapshot reports failure with INVALID_HANDLE_VALUE, which the owner
  // would take for a handle to close.
  HANDLE raw = ::CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (raw == INVALID_HANDLE_VALUE)
    return std::nullopt;
  UniqueHandle snapshot(raw);
  const std::wstring wanted = Widen(imagePath);
  PROCESSENTRY32W entry{};
  entry.dwSize = sizeof entry;
  for (BOOL more = ::Process32FirstW(snapshot.get(), &entry); more;
       more = ::Process32NextW(snapshot.get(), &entry)) {
    if (entry.th32ProcessID != 0 && SamePathIgnoringCase(ImagePathOf(entry.th32ProcessID), wanted))
      return entry.th32ProcessID;
  }
  return std::nullopt;
}

HWND FirstVisibleTopLevelWindow(DWORD processId) {
  WindowSearch search{processId, nullptr};
  ::EnumWindows(TakeFirstVisible, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

}  // namespace qv::win
