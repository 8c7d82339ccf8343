#include "win/hook/minmax_request.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "test_folder.h"
#include "win/common/unique_handle.h"

namespace qv::win {
namespace {

HWND MakeWindow(DWORD style, HWND parent) {
  return ::CreateWindowExW(0, L"STATIC", L"t", style, 0, 0, 10, 10, parent, nullptr,
                           ::GetModuleHandleW(nullptr), nullptr);
}

TEST(MinMaxRequest, RefusesHandlesThatAreNotForeignTopLevelWindows) {
  UniqueWindow own(MakeWindow(WS_POPUP, nullptr));
  UniqueWindow child(MakeWindow(WS_CHILD, own.get()));
  HWND destroyed = MakeWindow(WS_POPUP, nullptr);
  ::DestroyWindow(destroyed);

  EXPECT_FALSE(IsForeignTopLevelWindow(nullptr));
  EXPECT_FALSE(IsForeignTopLevelWindow(own.get())) << "the dock's own windows";
  EXPECT_FALSE(IsForeignTopLevelWindow(child.get()));
  EXPECT_FALSE(IsForeignTopLevelWindow(destroyed));
  EXPECT_FALSE(IsForeignTopLevelWindow(reinterpret_cast<HWND>(0x12345678)));
}

// Reads "window <handle>" from the helper's log, polling until it is there.
HWND WaitForHelperWindow(const std::wstring& log) {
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

TEST(MinMaxRequest, AcceptsAnotherProgramsTopLevelWindow) {
  test::TempFolder folder(L"minmax");
  std::wstring log = folder.Wide() + L"helper.log";
  std::wstring helper = Widen(ProgramFolder() + "..\\..\\helpers\\minimizer.exe");
  std::wstring command = L"\"" + helper + L"\" \"" + log + L"\" --no-minimize";
  STARTUPINFOW si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi{};
  ASSERT_TRUE(::CreateProcessW(helper.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                               nullptr, &si, &pi));
  UniqueHandle process(pi.hProcess);
  UniqueHandle thread(pi.hThread);

  HWND window = WaitForHelperWindow(log);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(IsForeignTopLevelWindow(window));
  ::TerminateProcess(process.get(), 0);
  ::WaitForSingleObject(process.get(), 10000);
}

}  // namespace
}  // namespace qv::win
