/*
 * Drives a real popup menu window on the desktop and judges it by the pixels of its picture and by
 * window state. The fixture builds a two-entry menu. ShowAt opens it and pushes its fade to the
 * end, and the tests then send messages to the root window and sample its surface. Escape goes
 * through the system's input queue instead, so that test has to pump messages until the menu
 * closes.
 */
#include "win/menu/popup_windows.h"

#include <gtest/gtest.h>

#include "core/menu/popup_menu.h"
#include "pixel_probe.h"
#include "win/graphics/gdiplus_session.h"

namespace qv::win {
namespace {

using test::Channel;
using test::DominantChannel;
using test::PixelOf;

// A pixel with its colour divided back out of the alpha.
int Straight(uint32_t pixel, int c) {
  // Example: a stored 115 at alpha 128 gives 115 * 255 / 128 = 229. Alpha 0 holds no colour and
  // would divide by zero, so it gives 0.
  const int a = Channel(pixel, 3);
  return a == 0 ? 0 : Channel(pixel, c) * 255 / a;
}

bool PumpUntil(const std::function<bool()>& done, DWORD timeoutMs) {
  const DWORD start = ::GetTickCount();
  MSG msg;
  while (!done()) {
    // The unsigned difference stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10 is 32
    // ms.
    if (::GetTickCount() - start > timeoutMs)
      return false;
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      ::TranslateMessage(&msg);
      ::DispatchMessageW(&msg);
    }
    ::Sleep(5);
  }
  return true;
}

class PopupMenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    open_.SetCaption("Open");
    menu_.Items().Add().SetCaption("Second");
  }

  TPopupListWindow& Root() { return *windows_.WindowOf(menu_.Items()); }
  HWND RootHandle() { return Root().Handle(); }
  const TGdipDIB& Picture() { return Root().Surface(); }
  bool Visible() { return ::IsWindowVisible(RootHandle()) != FALSE; }

  // Shows the menu and runs its fade to the end.
  void ShowAt(int x, int y) {
    menu_.Popup(x, y);
    // Sending the timer messages directly makes the fade independent of real time and of a message
    // loop.
    for (int i = 0; i < 3; ++i)
      ::SendMessageW(RootHandle(), WM_TIMER, 1, 0);
  }

  TGdiplusSession gdiplus_;
  TDockSounds sounds_;
  TPopupWindows windows_{sounds_};
  TXPopupMenu menu_{windows_};
  // Initialised from menu_, so it must stay declared after it. Its Add runs before SetUp adds
  // "Second", which makes "Open" the first entry.
  TXMenuItem& open_ = menu_.Items().Add();
};

TEST_F(PopupMenuTest, ShowsALightGreyPanelAndHidesItsWindow) {
  ShowAt(100, 100);
  ASSERT_TRUE(Visible());
  EXPECT_TRUE(IsPopupWindow(RootHandle()));
  EXPECT_FALSE(IsPopupWindow(windows_.OwnerWindow()));
  // Left of the entries, below the triangle: the panel alone.
  const uint32_t panel = PixelOf(Picture(), 8, 30);
  EXPECT_GE(Channel(panel, 3), 225);
  for (int c : {0, 1, 2})
    EXPECT_NEAR(Straight(panel, c), 230, 12) << c;

  menu_.Hide();
  EXPECT_FALSE(Visible());
  EXPECT_FALSE(menu_.IsShown());
}

TEST_F(PopupMenuTest, HoverPaintsTheBlueGradientUnderTheEntry) {
  ShowAt(100, 100);
  // A root opening down: the first entry spans rows 17 to 34.
  const int x = 40;
  const uint32_t before = PixelOf(Picture(), x, 18);
  EXPECT_NE(DominantChannel(before), 0);
  ::SendMessageW(RootHandle(), WM_MOUSEMOVE, 0, MAKELPARAM(x, 25));
  const uint32_t top = PixelOf(Picture(), x, 17);
  const uint32_t bottom = PixelOf(Picture(), x, 34);
  EXPECT_EQ(DominantChannel(top), 0);
  EXPECT_EQ(DominantChannel(bottom), 0);
  EXPECT_EQ(Channel(bottom, 3), 255);
  EXPECT_GT(Channel(top, 2), Channel(bottom, 2) + 30);  // 96 fading to 32
  EXPECT_NEAR(Channel(bottom, 2), 32, 16);
}

TEST_F(PopupMenuTest, TheTriangleIsOnTheSideTheMenuOpensFrom) {
  const int cx = ::GetSystemMetrics(SM_CXSCREEN);
  const int cy = ::GetSystemMetrics(SM_CYSCREEN);
  struct Case {
    int x, y;
    bool right, bottom;
  };
  // The second point is 5 pixels from the bottom right corner of the primary screen, so the menu
  // has to open up and to the left.
  for (Case c : {Case{100, 100, false, false}, Case{cx - 5, cy - 5, true, true}}) {
    ShowAt(c.x, c.y);
    const int w = Picture().Width() - 8;
    const int h = Picture().Height() - 8;
    // Inside the triangle on its side, and where it would be on the other.
    const int nearX = c.right ? w - 20 : 17;
    const int farX = c.right ? 17 : w - 20;
    const int y = c.bottom ? h - 8 : 8;
    EXPECT_GE(Channel(PixelOf(Picture(), nearX, y), 3), 200) << c.x;
    EXPECT_LT(Channel(PixelOf(Picture(), farX, y), 3), 160) << c.x;
    menu_.Hide();
  }
}

TEST_F(PopupMenuTest, EscapeClosesTheShownMenu) {
  ShowAt(100, 100);
  ASSERT_TRUE(Visible());
  INPUT keys[2]{};
  keys[0].type = keys[1].type = INPUT_KEYBOARD;
  keys[0].ki.wVk = keys[1].ki.wVk = VK_ESCAPE;
  // Without the release the Escape key would stay down for the whole desktop.
  keys[1].ki.dwFlags = KEYEVENTF_KEYUP;
  ::SendInput(2, keys, sizeof(INPUT));
  EXPECT_TRUE(PumpUntil([this] { return !menu_.IsShown(); }, 3000));
  EXPECT_FALSE(Visible());
}

}  // namespace
}  // namespace qv::win
