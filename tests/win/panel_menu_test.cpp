/*
 * Exercises a TXPanelMenu through real window messages, and its painting through an off-screen
 * picture. The fixture builds one expanded group with two items and records the name of each item
 * that OnClickItem reports. Mouse tests post their messages and then call PumpMessages, so nothing
 * has happened to the menu before that call; the keyboard test sends its messages and sees the
 * effect at once.
 */
#include "win/settings/panel_menu.h"

#include <gtest/gtest.h>

#include <vector>

#include "pixel_probe.h"
#include "settings_host_window.h"
#include "win/graphics/gdiplus_session.h"

namespace qv::win {
namespace {

using test::PixelOf;

class PanelMenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(menu_.Create(host_.Handle(), RECT{0, 0, 140, 480}, 100));
    menu_.SetExpandGroups(false);
    // With moving off, a press that leaves its item is just a cancelled click. The drag test turns
    // it on again.
    menu_.SetMoveItems(false);
    menu_.SetItemHeight(20);
    TXPanelGroup* dock = menu_.AddGroup("Dock");
    icons_ = menu_.AddItem(dock, "Icons", "icons", nullptr);
    panel_ = menu_.AddItem(dock, "Panel", "panel", nullptr);
    menu_.SetExpanded(dock, true);
    menu_.OnClickItem = [this](TXPanelItem& item) { clicked_.push_back(menu_.ItemName(&item)); };
  }

  POINT Centre(TXPanelItem* item) {
    const RECT r = menu_.ItemClientRect(*item);
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  }

  // Posting keeps press, move and release in order in the queue. A release carries no MK_LBUTTON,
  // because the button is already up by then.
  void Post(UINT message, POINT at) {
    ::PostMessageW(menu_.Handle(), message, message == WM_LBUTTONUP ? 0 : MK_LBUTTON,
                   MAKELPARAM(at.x, at.y));
  }

  TGdiplusSession gdiplus_;
  test::THostWindow host_;
  TXPanelMenu menu_;
  TXPanelItem* icons_ = nullptr;
  TXPanelItem* panel_ = nullptr;
  std::vector<std::string> clicked_;
};

TEST_F(PanelMenuTest, ClickOnAnItemRaisesOnClickItemWithIt) {
  Post(WM_LBUTTONDOWN, Centre(panel_));
  Post(WM_LBUTTONUP, Centre(panel_));
  test::PumpMessages();
  EXPECT_EQ(clicked_, std::vector<std::string>{"panel"});
  EXPECT_EQ(menu_.SelectedItem(), panel_);
}

TEST_F(PanelMenuTest, PressOnOneItemReleaseOnAnotherDoesNothing) {
  Post(WM_LBUTTONDOWN, Centre(icons_));
  Post(WM_MOUSEMOVE, Centre(panel_));
  Post(WM_LBUTTONUP, Centre(panel_));
  test::PumpMessages();
  EXPECT_TRUE(clicked_.empty());
  EXPECT_EQ(menu_.SelectedItem(), nullptr);
}

TEST_F(PanelMenuTest, ArrowKeysReachItInsideADialogAndSelect) {
  EXPECT_EQ(::SendMessageW(menu_.Handle(), WM_GETDLGCODE, 0, 0) & DLGC_WANTARROWS, DLGC_WANTARROWS);
  EXPECT_TRUE(::GetWindowLongW(menu_.Handle(), GWL_STYLE) & WS_TABSTOP);
  EXPECT_EQ(::GetDlgCtrlID(menu_.Handle()), 100);
  ::SendMessageW(menu_.Handle(), WM_KEYDOWN, VK_DOWN, 0);
  ::SendMessageW(menu_.Handle(), WM_KEYDOWN, VK_DOWN, 0);
  // With nothing selected, the first Down picks the first item and the second moves on; both raise
  // the click event, unlike SelectItem.
  EXPECT_EQ(clicked_, (std::vector<std::string>{"icons", "panel"}));
}

TEST_F(PanelMenuTest, SelectedItemIsPaintedWithItsGradient) {
  menu_.SelectItem(panel_);
  EXPECT_TRUE(clicked_.empty()) << "selecting from code raises nothing";
  TGdipDIB picture;
  menu_.PaintTo(picture);
  const RECT r = menu_.ItemClientRect(*panel_);
  EXPECT_EQ(PixelOf(picture, 2, r.top), 0xFF65A4DAu);
  // The rectangle's bottom is exclusive, so the last painted row of the item is one above it.
  EXPECT_EQ(PixelOf(picture, 2, r.bottom - 1), 0xFF0064B6u);
  EXPECT_EQ(PixelOf(picture, 2, menu_.ItemClientRect(*icons_).top), 0xFFDDE4ECu);
  EXPECT_EQ(PixelOf(picture, 0, 100), 0xFFB2ACA5u);
  // Columns 0 and 139 are the outermost of the 140-pixel menu and share one edge colour.
  EXPECT_EQ(PixelOf(picture, 139, 100), 0xFFB2ACA5u);
}

TEST_F(PanelMenuTest, DraggedItemMovesAndItsPictureComesHome) {
  menu_.SetMoveItems(true);
  const POINT start = Centre(icons_);
  Post(WM_LBUTTONDOWN, start);
  Post(WM_MOUSEMOVE, POINT{start.x, start.y + 5});
  Post(WM_MOUSEMOVE, Centre(panel_));
  Post(WM_LBUTTONUP, Centre(panel_));
  test::PumpMessages();
  const auto& items = panel_->Group->Items;
  EXPECT_EQ(&items.front(), panel_);
  EXPECT_EQ(&items.back(), icons_);
  EXPECT_TRUE(clicked_.empty());
  // The items have changed places at the release, but DragItem stays set until the picture has
  // come home, which takes further messages. Five seconds bound the wait.
  const DWORD deadline = ::GetTickCount() + 5000;
  while (menu_.Model().DragItem() != nullptr && ::GetTickCount() < deadline) {
    ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
    test::PumpMessages();
  }
  EXPECT_EQ(menu_.Model().DragItem(), nullptr);
}

}  // namespace
}  // namespace qv::win
