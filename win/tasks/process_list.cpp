#include "win/tasks/process_list.h"

#include <windows.h>
#include <psapi.h>

#include <algorithm>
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
// `wait` adds the right to wait for the process's end.
UniqueHandle OpenForPath(DWORD id, DWORD wait) {
  UniqueHandle process(
      ::OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ | wait, FALSE, id));
  if (!process)
    process.reset(::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION | wait, FALSE, id));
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

void TProcessLister::DropEnded() {
  std::vector<uint32_t> ids;
  std::vector<HANDLE> handles;
  for (const auto& [id, known] : known_) {
    ids.push_back(id);
    handles.push_back(known.Process.get());
  }
  // One wait tells of the first ended process in a batch; the batch is
  // asked again without it until none has ended.
  for (size_t start = 0; start < handles.size();) {
    const size_t count = std::min<size_t>(handles.size() - start, MAXIMUM_WAIT_OBJECTS);
    const DWORD woke =
        ::WaitForMultipleObjects(static_cast<DWORD>(count), &handles[start], FALSE, 0);
    if (woke < WAIT_OBJECT_0 + count) {
      const size_t ended = start + (woke - WAIT_OBJECT_0);
      known_.erase(ids[ended]);
      ids.erase(ids.begin() + static_cast<ptrdiff_t>(ended));
      handles.erase(handles.begin() + static_cast<ptrdiff_t>(ended));
      continue;
    }
    if (woke != WAIT_TIMEOUT) {
      // Nothing can be told of this batch: read its processes afresh.
      for (size_t i = start; i < start + count; ++i)
        known_.erase(ids[i]);
    }
    start += count;
  }
}

std::vector<TTaskInfo> TProcessLister::List() {
  const std::optional<std::vector<uint32_t>> ids = ListAllProcessIds(EnumerateInto);
  std::vector<TTaskInfo> tasks;
  if (!ids) {
    known_.clear();
    return tasks;
  }
  DropEnded();
  if (room_.empty())
    room_.assign(kPathRoom, L'\0');
  std::unordered_map<uint32_t, Known> listed;
  for (uint32_t id : *ids) {
    if (auto found = known_.find(id); found != known_.end()) {
      tasks.push_back({id, found->second.Path});
      listed.emplace(id, std::move(found->second));
      continue;
    }
    if (UniqueHandle process = OpenForPath(id, SYNCHRONIZE)) {
      std::string path = ExecutablePathOf(process.get(), room_);
      tasks.push_back({id, path});
      listed.emplace(id, Known{std::move(process), std::move(path)});
    } else if (UniqueHandle limited = OpenForPath(id, 0)) {
      // Without the right to wait it can't be kept: read again next time.
      tasks.push_back({id, ExecutablePathOf(limited.get(), room_)});
    }
  }
  known_ = std::move(listed);
  return tasks;
}

}  // namespace qv::win
