#pragma once

#include <windows.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "test_folder.h"
#include "win/common/unique_handle.h"

namespace qv::win::test {

// The minimizer helper, started so that it shows its window and waits: an
// ordinary top-level window of another process. Ended with the object.
class MinimizerProcess {
 public:
  MinimizerProcess() : folder_(L"minimizer") {
    const std::wstring log = folder_.Wide() + L"helper.log";
    const std::wstring helper = Widen(ProgramFolder() + "..\\..\\helpers\\minimizer.exe");
    std::wstring command = L"\"" + helper + L"\" \"" + log + L"\" --no-minimize";
    STARTUPINFOW si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    if (!::CreateProcessW(helper.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                          nullptr, &si, &pi))
      return;
    process_.reset(pi.hProcess);
    UniqueHandle thread(pi.hThread);
    window_ = WaitForWindow(log);
  }
  MinimizerProcess(const MinimizerProcess&) = delete;
  MinimizerProcess& operator=(const MinimizerProcess&) = delete;
  ~MinimizerProcess() {
    if (process_) {
      ::TerminateProcess(process_.get(), 0);
      ::WaitForSingleObject(process_.get(), 10000);
    }
  }

  // Null when the helper did not start or report.
  HWND Window() const { return window_; }

 private:
  // Reads "window <handle>" from the helper's log, polling until it is there.
  static HWND WaitForWindow(const std::wstring& log) {
    for (int i = 0; i < 300; ++i) {
      std::ifstream in{std::filesystem::path(log)};
      std::string word;
      unsigned long long handle = 0;
      if (in >> word >> handle && word == "window")
        return reinterpret_cast<HWND>(handle);
      ::Sleep(100);
    }
    return nullptr;
  }

  TempFolder folder_;
  UniqueHandle process_;
  HWND window_ = nullptr;
};

}  // namespace qv::win::test
