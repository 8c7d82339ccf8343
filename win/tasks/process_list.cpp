#include "win/tasks/process_list.h"

#include <windows.h>
#include <psapi.h>

#include <optional>
#include <string>

#include "core/tasks/process_ids.h"
#include "win/common/unique_handle.h"
#include "win/common/utf.h"

namespace qv::win {
namespace {

// Room for any path the system hands out, long ones included.
constexpr DWORD kPathRoom = 32768;

std::optional<size_t> EnumerateInto(std::span<uint32_t> buffer) {
  static_assert(sizeof(DWORD) == sizeof(uint32_t));
  DWORD bytes = 0;
  if (!::EnumProcesses(reinterpret_cast<DWORD*>(buffer.data()),
                       static_cast<DWORD>(buffer.size_bytes()), &bytes)) {
    return std::nullopt;
  }
  return bytes / sizeof(DWORD);
}

// The rights the module path needs; where they are refused (an elevated
// or protected process) the limited right still gives the image's path.
UniqueHandle OpenForPath(DWORD id) {
  UniqueHandle process(::OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, id));
  if (!process)
    process.reset(::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, id));
  return process;
}

// A 32-bit dock can't read a 64-bit process's modules; the system still
// names its image.
std::string ExecutablePathOf(HANDLE process, std::wstring& room) {
  DWORD length = ::GetModuleFileNameExW(process, nullptr, room.data(), kPathRoom);
  if (length == 0 || length >= kPathRoom) {
    length = kPathRoom;
    if (!::QueryFullProcessImageNameW(process, 0, room.data(), &length))
      return {};
  }
  return Narrow(std::wstring_view(room.data(), length));
}

}  // namespace

std::vector<TTaskInfo> ListRunningTasks() {
  const std::optional<std::vector<uint32_t>> ids = ListAllProcessIds(EnumerateInto);
  std::vector<TTaskInfo> tasks;
  if (!ids)
    return tasks;
  std::wstring room(kPathRoom, L'\0');
  for (uint32_t id : *ids) {
    UniqueHandle process = OpenForPath(id);
    if (process)
      tasks.push_back({id, ExecutablePathOf(process.get(), room)});
  }
  return tasks;
}

}  // namespace qv::win
