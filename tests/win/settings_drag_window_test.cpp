/*
 * Takes a drag picture window through its whole life: shown, following the pointer, gliding home
 * and hidden. Timer messages are sent by hand, so the glide advances by steps and not by the
 * clock.
 */
#include <gtest/gtest.h>

#include "win/graphics/gdiplus_session.h"
#include "win/settings/drag_window.h"

namespace qv::win {
namespace {

RECT Bounds(HWND window) {
  RECT r{};
  ::GetWindowRect(window, &r);
  return r;
}

TEST(SettingsDragWindow, FollowsThePointerThenGlidesHomeAndReports) {
  TGdiplusSession gdiplus;
  TXDragWindow window;
  int arrived = 0;
  window.OnArrived = [&] { ++arrived; };
  ASSERT_TRUE(window.ShowAt(100, 50, TGdipDIB(40, 20)));
  EXPECT_FALSE(window.ShowAt(0, 0, TGdipDIB(40, 20))) << "already shown";
  const LONG ex = ::GetWindowLongW(window.Handle(), GWL_EXSTYLE);
  EXPECT_TRUE(ex & WS_EX_LAYERED);
  EXPECT_TRUE(ex & WS_EX_TOPMOST);
  EXPECT_TRUE(ex & WS_EX_NOACTIVATE);

  POINT pointer{};
  ::GetCursorPos(&pointer);
  // Movement counts from where the pointer was at ShowAt: 100 + 30 = 130 and 50 - 10 = 40. The
  // pointer must therefore stay still between ShowAt and GetCursorPos.
  window.FollowPointer(pointer.x + 30, pointer.y - 10);
  EXPECT_EQ(Bounds(window.Handle()).left, 130);
  EXPECT_EQ(Bounds(window.Handle()).top, 40);

  window.SetHomePoint(POINT{10, 100});
  window.ReturnHome();
  window.ReturnHome();  // once only
  window.FollowPointer(pointer.x + 500, pointer.y);
  EXPECT_EQ(Bounds(window.Handle()).left, 130) << "a returning picture ignores the pointer";
  // Seven steps: the check before each one proves that only the seventh reports the arrival.
  for (int step = 0; step <= 6; ++step) {
    EXPECT_EQ(arrived, 0) << step;
    ::SendMessageW(window.Handle(), WM_TIMER, 1, 0);
  }
  EXPECT_EQ(arrived, 1);
  EXPECT_EQ(Bounds(window.Handle()).left, 10);
  EXPECT_EQ(Bounds(window.Handle()).top, 100);
  EXPECT_FALSE(::IsWindowVisible(window.Handle()));
}

}  // namespace
}  // namespace qv::win
