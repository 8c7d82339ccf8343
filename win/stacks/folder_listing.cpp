/*
 * Reads the entries of a folder, or the times of one path, with the Win32 find calls and turns
 * them into the stack code's own types. ListFolderFiles passes entries to a callback as they come,
 * and the thread's last error then tells a finished listing from a broken one.
 */
#include "win/stacks/folder_listing.h"

#include <windows.h>

#include "win/common/unique_handle.h"
#include "win/common/utf.h"

namespace qv::win {
namespace {

// FILETIME counts 100 ns; entries are ordered by the millisecond.
constexpr uint64_t kTicksPerMillisecond = 10000;

uint64_t Milliseconds(const FILETIME& time) {
  // The high half is widened before the shift, since shifting a 32-bit value by 32 is undefined. A
  // high half of 1 and a low half of 0 make 4294967296 ticks, or 429496 ms after the division
  // drops the rest.
  const uint64_t ticks = (uint64_t{time.dwHighDateTime} << 32) | time.dwLowDateTime;
  return ticks / kTicksPerMillisecond;
}

FileTimes TimesOf(const WIN32_FIND_DATAW& data) {
  return FileTimes{Milliseconds(data.ftLastAccessTime), Milliseconds(data.ftLastWriteTime),
                   Milliseconds(data.ftCreationTime)};
}

ListedFile Listed(const WIN32_FIND_DATAW& data) {
  ListedFile file;
  file.Name = Narrow(data.cFileName);
  file.Hidden = (data.dwFileAttributes & FILE_ATTRIBUTE_HIDDEN) != 0;
  file.System = (data.dwFileAttributes & FILE_ATTRIBUTE_SYSTEM) != 0;
  file.IsFolder = (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
  file.Times = TimesOf(data);
  return file;
}

// ERROR_DIRECTORY counts as missing too: it is what comes back when the path leads to a file where
// a folder is needed.
ListOutcome OutcomeOf(DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_DIRECTORY:
      return ListOutcome::Missing;
    case ERROR_ACCESS_DENIED:
      return ListOutcome::Denied;
    default:
      return ListOutcome::Failed;
  }
}

// The short names are never shown, and skipping them spares the file
// system a lookup per file.
UniqueFindHandle FindFirst(const std::wstring& pattern, WIN32_FIND_DATAW& data) {
  return UniqueFindHandle(::FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &data,
                                             FindExSearchNameMatch, nullptr, 0));
}

}  // namespace

ListOutcome ListFolderFiles(const std::string& folder,
                            const std::function<ListStep(const ListedFile&)>& visit) {
  WIN32_FIND_DATAW data{};
  const UniqueFindHandle find = FindFirst(Widen(folder + "*"), data);
  if (!find) {
    // An empty drive has not even "." to give.
    const DWORD error = ::GetLastError();
    return error == ERROR_NO_MORE_FILES ? ListOutcome::Listed : OutcomeOf(error);
  }
  do {
    // A stop asked for by the visitor is a success, not a failure. "." and ".." are passed on as
    // well where the file system gives them.
    if (visit(Listed(data)) == ListStep::Stop)
      return ListOutcome::Listed;
  } while (::FindNextFileW(find.get(), &data));
  // The loop ends in the same way at the last entry and on an error. The code is read at once,
  // before another call, such as the closing of the handle, can replace it.
  const DWORD error = ::GetLastError();
  return error == ERROR_NO_MORE_FILES ? ListOutcome::Listed : OutcomeOf(error);
}

std::optional<FileTimes> FileTimesOf(const std::string& path) {
  if (path.empty())
    return std::nullopt;
  WIN32_FIND_DATAW data{};
  // A find reads the directory's entry without opening the item, so a file locked by another
  // program still gives its times.
  const UniqueFindHandle find = FindFirst(Widen(path), data);
  if (!find)
    return std::nullopt;
  return TimesOf(data);
}

}  // namespace qv::win
