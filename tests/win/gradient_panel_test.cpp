/*
 * Drives a real TXPanel inside a host window and checks what it draws, when it asks for a repaint
 * and which messages it passes on. The drawing tests create the panel, set its colours or picture,
 * then read pixels either from Rendered() or from a bitmap the window was told to print into.
 * Pixels of a flat colour are compared exactly, blended ones with a small slack for rounding.
 * Nothing carries over between tests, because the fixture builds a new GDI+ session, host window
 * and panel for each.
 */
#include "win/settings/gradient_panel.h"

#include <gtest/gtest.h>

#include "pixel_probe.h"
#include "settings_host_window.h"
#include "win/graphics/gdiplus_session.h"

namespace qv::win {
namespace {

using test::Channel;
using test::PixelOf;

bool Near(int value, int expected, int slack = 2) {
  return value >= expected - slack && value <= expected + slack;
}

// Members are destroyed in reverse order, so the panel goes before its parent window and both go
// before the GDI+ session that the panel's pictures need.
class GradientPanelTest : public ::testing::Test {
 protected:
  TGdiplusSession gdiplus_;
  test::THostWindow host_;
  TXPanel panel_;
};

TEST_F(GradientPanelTest, GradientOverTheUpperHalfFlatBelow) {
  // The odd height pins the rounding: 481 / 2 gives 240 gradient rows, 0 to 239, and the flat part
  // starts at row 240.
  ASSERT_TRUE(panel_.Create(host_.Handle(), RECT{0, 0, 200, 481}));
  panel_.SetColors(0xFF2040A0, 0xFFC0C0C0);
  const TGdipDIB& picture = panel_.Rendered();
  ASSERT_EQ(picture.Height(), 481);
  for (int x : {0, 100, 199})
    EXPECT_EQ(PixelOf(picture, x, 0), 0xFF2040A0u) << x;
  // Still on its way at the last gradient row, flat from row 240 down.
  EXPECT_NE(PixelOf(picture, 100, 239), 0xFFC0C0C0u);
  // Channel 2 is red, which runs from 0x20 to 0xC0, so the last gradient row must be nearly there
  // without having arrived.
  EXPECT_GT(Channel(PixelOf(picture, 100, 239), 2), 0xB0);
  for (int y : {240, 300, 480})
    EXPECT_EQ(PixelOf(picture, 100, y), 0xFFC0C0C0u) << y;
  // Darker to lighter all the way down the gradient.
  for (int y = 1; y < 240; ++y)
    EXPECT_GE(Channel(PixelOf(picture, 5, y), 2), Channel(PixelOf(picture, 5, y - 1), 2));
}

TEST_F(GradientPanelTest, WindowPaintsWhatItRendered) {
  ASSERT_TRUE(panel_.Create(host_.Handle(), RECT{0, 0, 60, 481}));
  TGdipDIB printed(60, 481);
  ::SendMessageW(panel_.Handle(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(printed.DC()),
                 PRF_CLIENT);
  ::GdiFlush();
  // The mask drops the top byte, so the comparison covers colour and leaves alpha out.
  EXPECT_EQ(PixelOf(printed, 30, 0) & 0xFFFFFF, TXPanel::kDefaultColor1 & 0xFFFFFF);
  EXPECT_EQ(PixelOf(printed, 30, 240) & 0xFFFFFF, TXPanel::kDefaultColor2 & 0xFFFFFF);
}

TEST_F(GradientPanelTest, WatermarkAtThirtyNinePercentKeepsItsTransparency) {
  ASSERT_TRUE(panel_.Create(host_.Handle(), RECT{0, 0, 100, 100}));
  panel_.SetColors(0xFFD5D5D5, 0xFFD5D5D5);
  // Left half transparent, right half opaque red.
  auto picture = std::make_shared<TGdipBitmap>();
  picture->Create(20, 20);
  {
    // The inner scope ends the pixel lock before the picture is handed to the panel, which has to
    // read it.
    const TGdipBitmap::TPixels pixels(*picture);
    ASSERT_TRUE(pixels.Locked());
    for (int y = 0; y < 20; ++y)
      for (int x = 10; x < 20; ++x)
        pixels.Row(y)[x] = 0xFFFF0000;
  }
  panel_.SetPicture(picture);
  const TGdipDIB& painted = panel_.Rendered();
  // 100/255 of red over 155/255 of grey.
  const uint32_t red = PixelOf(painted, 95, 95);
  // Red: (100 * 255 + 155 * 213) / 255 = 229.5. Green has no share from the picture: 155 * 213 /
  // 255 = 129.5. The slack absorbs the rounding.
  EXPECT_TRUE(Near(Channel(red, 2), 230)) << std::hex << red;
  EXPECT_TRUE(Near(Channel(red, 1), 129)) << std::hex << red;
  EXPECT_EQ(Channel(red, 3), 255);
  // The 20 x 20 picture sits in the bottom right corner, covering 80 to 99 both ways. Column 85
  // falls in its transparent half, so the grey must come through unchanged.
  EXPECT_EQ(PixelOf(painted, 85, 95), 0xFFD5D5D5u);
  EXPECT_EQ(PixelOf(painted, 95, 75), 0xFFD5D5D5u) << "above the picture";
}

TEST_F(GradientPanelTest, SameColourDoesNotRepaint) {
  ASSERT_TRUE(panel_.Create(host_.Handle(), RECT{0, 0, 50, 50}));
  // Only a window on screen collects an update region.
  ::ShowWindow(host_.Handle(), SW_SHOWNOACTIVATE);
  ::UpdateWindow(host_.Handle());
  ::ValidateRect(panel_.Handle(), nullptr);
  // The panel was validated just before, so an update region found below can only come from these
  // two calls.
  panel_.SetColor1(TXPanel::kDefaultColor1);
  panel_.SetColors(TXPanel::kDefaultColor1, TXPanel::kDefaultColor2);
  EXPECT_FALSE(::GetUpdateRect(panel_.Handle(), nullptr, FALSE));
  panel_.SetColor1(0xFF000000);
  EXPECT_TRUE(::GetUpdateRect(panel_.Handle(), nullptr, FALSE));
  EXPECT_EQ(panel_.Color1(), 0xFF000000u);
}

TEST_F(GradientPanelTest, ChildrenNotificationsReachThePanelsParent) {
  ASSERT_TRUE(panel_.Create(host_.Handle(), RECT{0, 0, 300, 200}));
  HWND box =
      ::CreateWindowExW(0, L"BUTTON", L"box", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, 10, 10, 100,
                        20, panel_.Handle(), reinterpret_cast<HMENU>(7), nullptr, nullptr);
  ASSERT_NE(box, nullptr);
  ::SendMessageW(box, BM_CLICK, 0, 0);
  test::PumpMessages();
  ::SendMessageW(panel_.Handle(), WM_HSCROLL, SB_THUMBTRACK, 0);
  EXPECT_EQ(host_.received, (std::vector<UINT>{WM_COMMAND, WM_HSCROLL}));
  // Tab moves through the page's controls from the owner's dialog loop.
  EXPECT_TRUE(::GetWindowLongW(panel_.Handle(), GWL_EXSTYLE) & WS_EX_CONTROLPARENT);
  // Labels and boxes stand on the panel's own background.
  HDC dc = ::GetDC(box);
  const auto brush = reinterpret_cast<HBRUSH>(::SendMessageW(panel_.Handle(), WM_CTLCOLORSTATIC,
                                                             reinterpret_cast<WPARAM>(dc),
                                                             reinterpret_cast<LPARAM>(box)));
  EXPECT_NE(brush, nullptr);
  EXPECT_EQ(::GetBkMode(dc), TRANSPARENT);
  POINT origin{};
  ::GetBrushOrgEx(dc, &origin);
  // The box stands at (10, 10) in the panel. Shifting the brush origin back by that much makes the
  // pattern in the box continue the panel's own.
  EXPECT_EQ(origin.x, -10);
  EXPECT_EQ(origin.y, -10);
  ::ReleaseDC(box, dc);
  ::DestroyWindow(box);
}

}  // namespace
}  // namespace qv::win
