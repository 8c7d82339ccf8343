#pragma once

#include <windows.h>
#include <shellapi.h>

#include <string>

#include "win/common/program_folder.h"
#include "win/common/utf.h"

namespace qv::win::test {

// A fresh, empty folder under the system's temporary folder, removed with
// everything in it at the end of the test. UTF-8 path ending in a backslash.
class TempFolder {
 public:
  explicit TempFolder(const std::wstring& name) {
    wchar_t base[MAX_PATH];
    ::GetTempPathW(MAX_PATH, base);
    path_ = std::wstring(base) + L"qvtest-" + name + L"-" + std::to_wstring(::GetTickCount64());
    ::CreateDirectoryW(path_.c_str(), nullptr);
    path_ += L"\\";
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder() {
    std::wstring from = path_.substr(0, path_.size() - 1);
    from.push_back(L'\0');
    SHFILEOPSTRUCTW op{};
    op.wFunc = FO_DELETE;
    op.pFrom = from.c_str();
    op.fFlags = FOF_NO_UI;
    ::SHFileOperationW(&op);
  }

  std::string Utf8() const { return Narrow(path_); }
  const std::wstring& Wide() const { return path_; }

 private:
  std::wstring path_;
};

// The program folder the build assembles, seen from the test program's own
// folder (build/win64/tests/win/).
inline std::string DistFolder() {
  return ProgramFolder() + "..\\..\\dist\\QuorvaneDock\\";
}

}  // namespace qv::win::test
