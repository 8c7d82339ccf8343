#include <windows.h>

#include <algorithm>

#include "core/io/file_store.h"
#include "core/io/move_aside_name.h"
#include "win/common/unique_handle.h"
#include "win/common/utf.h"

namespace qv::io {
namespace {

using win::UniqueHandle;
using win::Widen;

UniqueHandle OpenFile(const std::wstring& path, DWORD access, DWORD disposition) {
  HANDLE h = ::CreateFileW(path.c_str(), access, FILE_SHARE_READ, nullptr, disposition,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
  return UniqueHandle(h == INVALID_HANDLE_VALUE ? nullptr : h);
}

bool WriteAll(HANDLE file, std::string_view bytes) {
  while (!bytes.empty()) {
    DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size(), 1u << 20));
    DWORD written = 0;
    if (!::WriteFile(file, bytes.data(), chunk, &written, nullptr) || written == 0) return false;
    bytes.remove_prefix(written);
  }
  return true;
}

DWORD Attributes(const std::string& path) { return ::GetFileAttributesW(Widen(path).c_str()); }

}  // namespace

ReadResult ReadWholeFile(const std::string& path) {
  UniqueHandle file = OpenFile(Widen(path), GENERIC_READ, OPEN_EXISTING);
  if (!file) {
    DWORD error = ::GetLastError();
    bool missing = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
    return {missing ? ReadStatus::Missing : ReadStatus::Failed, {}};
  }
  ReadResult result{ReadStatus::Ok, {}};
  char buffer[65536];
  for (;;) {
    DWORD n = 0;
    if (!::ReadFile(file.get(), buffer, sizeof buffer, &n, nullptr)) return {ReadStatus::Failed, {}};
    if (n == 0) break;
    result.bytes.append(buffer, n);
  }
  return result;
}

bool WriteFileAtomically(const std::string& path, std::string_view bytes) {
  std::wstring target = Widen(path);
  std::wstring temp = target + L".tmp";
  {
    UniqueHandle file = OpenFile(temp, GENERIC_WRITE, CREATE_ALWAYS);
    if (!file) return false;
    if (!WriteAll(file.get(), bytes) || !::FlushFileBuffers(file.get())) {
      file.reset();
      ::DeleteFileW(temp.c_str());
      return false;
    }
  }
  if (!::MoveFileExW(temp.c_str(), target.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    ::DeleteFileW(temp.c_str());
    return false;
  }
  return true;
}

std::optional<std::string> MoveAside(const std::string& path, std::string_view suffix) {
  std::wstring source = Widen(path);
  for (int n = 1; n <= kMaxAsideNames; ++n) {
    std::string target = AsideName(path, suffix, n);
    // Without MOVEFILE_REPLACE_EXISTING an existing name is never replaced.
    if (::MoveFileExW(source.c_str(), Widen(target).c_str(), MOVEFILE_WRITE_THROUGH)) return target;
    DWORD error = ::GetLastError();
    if (error != ERROR_ALREADY_EXISTS && error != ERROR_FILE_EXISTS) return std::nullopt;
  }
  return std::nullopt;
}

bool FileExists(const std::string& path) {
  DWORD a = Attributes(path);
  return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool DirectoryExists(const std::string& path) {
  DWORD a = Attributes(path);
  return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

}  // namespace qv::io
