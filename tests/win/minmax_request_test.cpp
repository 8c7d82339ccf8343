/*
 * Tests the check that decides whether a window handle in a minimize or restore report may be
 * acted on. It must be a top-level window of another process, so handles of this process and of
 * the desktop are tried first, then the window of a real helper program.
 */
#include "win/hook/minmax_request.h"

#include <gtest/gtest.h>

#include "minimizer_process.h"
#include "win/common/unique_handle.h"

namespace qv::win {
namespace {

HWND MakeWindow(DWORD style, HWND parent) {
  return ::CreateWindowExW(0, L"STATIC", L"t", style, 0, 0, 10, 10, parent, nullptr,
                           ::GetModuleHandleW(nullptr), nullptr);
}

TEST(MinMaxRequest, RefusesHandlesThatAreNotForeignTopLevelWindows) {
  // Declared before its child, so the child is destroyed first.
  UniqueWindow own(MakeWindow(WS_POPUP | WS_VISIBLE, nullptr));
  UniqueWindow child(MakeWindow(WS_CHILD | WS_VISIBLE, own.get()));
  // The handle's value is kept after the window is gone, as in a report that arrives too late.
  HWND destroyed = MakeWindow(WS_POPUP, nullptr);
  ::DestroyWindow(destroyed);

  struct Case {
    const char* name;
    HWND window;
  };
  // Without a running shell GetShellWindow returns null, which must be refused just the same.
  const Case cases[] = {
      {"null", nullptr},
      {"the dock's own window", own.get()},
      {"a child window", child.get()},
      {"a destroyed window", destroyed},
      {"a made-up handle", reinterpret_cast<HWND>(0x12345678)},
      {"the desktop window", ::GetDesktopWindow()},
      {"the shell window", ::GetShellWindow()},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(IsForeignTopLevelWindow(c.window, MinMaxReport::Minimize)) << c.name;
    EXPECT_FALSE(IsForeignTopLevelWindow(c.window, MinMaxReport::Restore)) << c.name;
  }
}

TEST(MinMaxRequest, AcceptsAnotherProgramsTopLevelWindow) {
  test::MinimizerProcess helper;
  HWND window = helper.Window();
  // Tells a helper that failed to start from a window that was wrongly refused.
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(IsForeignTopLevelWindow(window, MinMaxReport::Minimize));
  EXPECT_TRUE(IsForeignTopLevelWindow(window, MinMaxReport::Restore));
  // Hidden, as the dock keeps it while it sits in the dock: it may come
  // back, but cannot be minimized again.
  ::ShowWindow(window, SW_HIDE);
  EXPECT_FALSE(IsForeignTopLevelWindow(window, MinMaxReport::Minimize));
  EXPECT_TRUE(IsForeignTopLevelWindow(window, MinMaxReport::Restore));
}

}  // namespace
}  // namespace qv::win
