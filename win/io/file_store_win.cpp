#include <windows.h>

#include <algorithm>
#include <cwctype>
#include <iterator>

#include "core/io/file_store.h"
#include "core/io/move_aside_name.h"
#include "core/io/path_rules.h"
#include "win/common/unique_handle.h"
#include "win/common/utf.h"

namespace qv::io {
namespace {

using win::UniqueFindHandle;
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
    if (!::WriteFile(file, bytes.data(), chunk, &written, nullptr) || written == 0)
      return false;
    bytes.remove_prefix(written);
  }
  return true;
}

DWORD Attributes(const std::string& path) {
  return ::GetFileAttributesW(Widen(path).c_str());
}

WriteResult Failed(DWORD error) {
  return {false, error};
}

// What SetFileAttributesW can give back of the replaced file's attributes.
constexpr DWORD kKeptAttributes = FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_HIDDEN |
                                  FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

// Windows' ReplaceFileW keeps them itself; Wine's renames the new file over
// the old one, which then has the new file's attributes.
void KeepAttributes(const std::wstring& target, DWORD before) {
  const DWORD now = ::GetFileAttributesW(target.c_str());
  if (now == INVALID_FILE_ATTRIBUTES || (now & kKeptAttributes) == (before & kKeptAttributes))
    return;
  const DWORD kept = before & kKeptAttributes;
  ::SetFileAttributesW(target.c_str(), kept != 0 ? kept : FILE_ATTRIBUTE_NORMAL);
}

// ReplaceFileW cannot serve a file that is not there (yet), nor a file
// system without support for it; a plain move then does. When it removed
// the old file but could not rename the new one into its place, the move
// finishes the job instead of losing both.
bool CallsForPlainMove(DWORD error) {
  return error == ERROR_FILE_NOT_FOUND || error == ERROR_NOT_SUPPORTED ||
         error == ERROR_INVALID_FUNCTION || error == ERROR_INVALID_PARAMETER ||
         error == ERROR_UNABLE_TO_MOVE_REPLACEMENT;
}

// Puts the finished temporary file in the target's place. ReplaceFileW
// keeps the replaced file's attributes, owner and permissions, where
// MoveFileExW would give it the temporary file's.
WriteResult PutInPlace(const std::wstring& temp, const std::wstring& target) {
  const DWORD attributes = ::GetFileAttributesW(target.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES) {
    // The user's read-only mark is a refusal to have the file written.
    // Wine's MoveFileExW would replace the file anyway, and writable.
    if ((attributes & FILE_ATTRIBUTE_READONLY) != 0)
      return Failed(ERROR_ACCESS_DENIED);
    if (::ReplaceFileW(target.c_str(), temp.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS,
                       nullptr, nullptr)) {
      KeepAttributes(target, attributes);
      return {true, 0};
    }
    const DWORD error = ::GetLastError();
    if (!CallsForPlainMove(error))
      return Failed(error);
  }
  if (!::MoveFileExW(temp.c_str(), target.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    return Failed(::GetLastError());
  return {true, 0};
}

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
    if (!::ReadFile(file.get(), buffer, sizeof buffer, &n, nullptr))
      return {ReadStatus::Failed, {}};
    if (n == 0)
      break;
    result.bytes.append(buffer, n);
  }
  return result;
}

WriteResult WriteFileAtomically(const std::string& path, std::string_view bytes) {
  std::wstring target = Widen(path);
  std::wstring temp = target + L".tmp";
  {
    UniqueHandle file = OpenFile(temp, GENERIC_WRITE, CREATE_ALWAYS);
    if (!file)
      return Failed(::GetLastError());
    if (!WriteAll(file.get(), bytes) || !::FlushFileBuffers(file.get())) {
      // A write that took nothing sets no error of its own.
      const DWORD error = ::GetLastError() != 0 ? ::GetLastError() : ERROR_WRITE_FAULT;
      file.reset();
      ::DeleteFileW(temp.c_str());
      return Failed(error);
    }
  }
  const WriteResult result = PutInPlace(temp, target);
  if (!result)
    ::DeleteFileW(temp.c_str());
  return result;
}

std::string SystemErrorText(uint32_t code) {
  wchar_t text[1024] = {};
  const DWORD length =
      ::FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0,
                       text, static_cast<DWORD>(std::size(text)), nullptr);
  std::wstring wide(text, length);
  while (!wide.empty() && std::iswspace(wide.back()))
    wide.pop_back();
  if (wide.empty())
    return "Error " + std::to_string(code);
  return win::Narrow(wide);
}

std::optional<std::string> MoveAside(const std::string& path, std::string_view suffix) {
  std::wstring source = Widen(path);
  for (int n = 1; n <= kMaxAsideNames; ++n) {
    std::string target = AsideName(path, suffix, n);
    // Without MOVEFILE_REPLACE_EXISTING an existing name is never replaced.
    if (::MoveFileExW(source.c_str(), Widen(target).c_str(), MOVEFILE_WRITE_THROUGH))
      return target;
    DWORD error = ::GetLastError();
    if (error != ERROR_ALREADY_EXISTS && error != ERROR_FILE_EXISTS)
      return std::nullopt;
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

bool WriteWholeFile(const std::string& path, std::string_view bytes) {
  UniqueHandle file = OpenFile(Widen(path), GENERIC_WRITE, CREATE_ALWAYS);
  return file && WriteAll(file.get(), bytes);
}

std::vector<std::string> ListFiles(const std::string& folder, std::string_view suffix) {
  std::vector<std::string> names;
  std::wstring pattern = Widen(folder);
  if (!pattern.empty() && pattern.back() != L'\\' && pattern.back() != L'/')
    pattern += L'\\';
  pattern += L'*';
  WIN32_FIND_DATAW data;
  const UniqueFindHandle find(::FindFirstFileW(pattern.c_str(), &data));
  if (!find)
    return names;
  do {
    if ((data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
      continue;
    std::string name = win::Narrow(data.cFileName);
    if (EndsWithIgnoringCase(name, suffix))
      names.push_back(std::move(name));
  } while (::FindNextFileW(find.get(), &data));
  std::sort(names.begin(), names.end(), LessIgnoringCase);
  return names;
}

bool CreateDirectories(const std::string& path) {
  std::wstring wide = Widen(path);
  for (size_t i = 1; i <= wide.size(); ++i) {
    if (i == wide.size() || wide[i] == L'\\' || wide[i] == L'/') {
      std::wstring part = wide.substr(0, i);
      if (part.size() == 2 && part[1] == L':')
        continue;  // "C:"
      ::CreateDirectoryW(part.c_str(), nullptr);
    }
  }
  return DirectoryExists(path);
}

namespace {

bool RemoveTree(const std::wstring& path) {
  DWORD attributes = ::GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    DWORD error = ::GetLastError();
    // Nothing there: nothing to remove.
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
  }
  bool isDirectory = (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
  // Junctions and symbolic links are removed as entries, never entered.
  if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
    return isDirectory ? ::RemoveDirectoryW(path.c_str()) : ::DeleteFileW(path.c_str());
  }
  if (!isDirectory) {
    if ((attributes & FILE_ATTRIBUTE_READONLY) != 0) {
      ::SetFileAttributesW(path.c_str(), attributes & ~FILE_ATTRIBUTE_READONLY);
    }
    return ::DeleteFileW(path.c_str()) != 0;
  }
  bool ok = true;
  WIN32_FIND_DATAW data;
  // The search is closed before the folder goes: an open search keeps it.
  if (const UniqueFindHandle find(::FindFirstFileW((path + L"\\*").c_str(), &data)); find) {
    do {
      std::wstring name = data.cFileName;
      if (name == L"." || name == L"..")
        continue;
      ok = RemoveTree(path + L"\\" + name) && ok;
    } while (::FindNextFileW(find.get(), &data));
  }
  return ::RemoveDirectoryW(path.c_str()) && ok;
}

// Windows paths must name a drive or a share; "\\dir" alone depends on the
// current drive.
bool HasDriveOrShare(const std::string& path) {
  return (path.size() >= 3 && path[1] == ':') ||
         (path.size() >= 2 && (path[0] == '\\' || path[0] == '/') &&
          (path[1] == '\\' || path[1] == '/'));
}

}  // namespace

bool DeleteDirectoryTree(const std::string& path) {
  if (!IsDeletableTreePath(path) || !HasDriveOrShare(path))
    return false;
  std::wstring wide = Widen(path);
  while (!wide.empty() && (wide.back() == L'\\' || wide.back() == L'/'))
    wide.pop_back();
  return RemoveTree(wide);
}

}  // namespace qv::io
