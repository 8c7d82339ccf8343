#include "win/trash/recycle_folders.h"

#include <windows.h>

#include <cstdlib>

namespace qv::win {
namespace {

bool IsFolder(const std::wstring& path) {
  const DWORD attributes = ::GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

void AddDriveBins(std::vector<std::wstring>& folders) {
  const DWORD drives = ::GetLogicalDrives();
  for (wchar_t letter = L'A'; letter <= L'Z'; ++letter) {
    if (!(drives & (1u << (letter - L'A'))))
      continue;
    const std::wstring root{letter, L':', L'\\'};
    if (::GetDriveTypeW(root.c_str()) != DRIVE_FIXED)
      continue;
    // Vista and later keep "$Recycle.Bin"; older systems "RECYCLER".
    for (const wchar_t* bin : {L"$Recycle.Bin", L"RECYCLER"}) {
      if (IsFolder(root + bin))
        folders.push_back(root + bin);
    }
  }
}

// Wine's shell recycles into the freedesktop trash of the user's home, which
// no drive's bin folder shows: XDG_DATA_HOME (a Unix path, translated by
// Wine's own export) or else the home folder Wine names in WINEHOMEDIR.
std::wstring WineDataFolder() {
  using ToDosName = WCHAR*(CDECL*)(const char*);
  HMODULE kernel = ::GetModuleHandleW(L"kernel32.dll");
  auto toDos = reinterpret_cast<ToDosName>(
      reinterpret_cast<void*>(::GetProcAddress(kernel, "wine_get_dos_file_name")));
  if (toDos == nullptr)
    return {};
  if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && *data == '/') {
    WCHAR* dos = toDos(data);
    if (dos == nullptr)
      return {};
    std::wstring path(dos);
    ::HeapFree(::GetProcessHeap(), 0, dos);
    return path;
  }
  const wchar_t* home = _wgetenv(L"WINEHOMEDIR");
  if (home == nullptr)
    return {};
  std::wstring path(home);
  if (path.starts_with(L"\\??\\"))
    path.erase(0, 4);
  return path + L"\\.local\\share";
}

// Wine reports no change below a subfolder of a watched folder, so the
// trash's two folders are watched themselves.
void AddWineTrash(std::vector<std::wstring>& folders) {
  const std::wstring data = WineDataFolder();
  if (data.empty())
    return;
  for (const wchar_t* part : {L"\\Trash\\files", L"\\Trash\\info"}) {
    if (IsFolder(data + part))
      folders.push_back(data + part);
  }
}

}  // namespace

std::vector<std::wstring> RecycleBinFolders() {
  std::vector<std::wstring> folders;
  AddDriveBins(folders);
  AddWineTrash(folders);
  return folders;
}

}  // namespace qv::win
