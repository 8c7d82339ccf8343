#include "win/stacks/stack_window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/config/grid_fade.h"
#include "pixel_probe.h"
#include "win/graphics/gdiplus_session.h"
#include "win/menu/popup_windows.h"
#include "win/stacks/hover_caption_window.h"

namespace qv::win {
namespace {

using test::Channel;
using test::PixelOf;
using test::SolidPicture;

// A dock item 48 pixels square at the middle of the screen's bottom.
class FakeDock : public StackWindowHost {
 public:
  explicit FakeDock(MenuPlatform& menus) : menus_(menus) {}
  StackAnchor AnchorOf(const TDock&) override { return {{400, 100, 448, 148}, 600, 1024}; }
  void EntryChosen(TfrmStack& window) override {
    ++chosen;
    chosenInCall = window.InCall();
  }
  void CloseWhenShownDue(TfrmStack&) override {}
  void StackHidden(TfrmStack&) override {}
  void ActivateStack(TDock*, KeepDockFocus) override {}
  void EntryFreeing(TDock&, const TStack&) override {}
  void EntriesChanged(TDock&) override {}
  void StackEmptied(TfrmStack&) override {}
  void GiveDockFocus() override {}
  void StackFocusLost(HWND) override {}
  HWND DockHandle() const override { return nullptr; }
  MenuPlatform& Menus() override { return menus_; }
  std::string Text(int) override { return "Delete"; }
  void PlayStackSound(const char*) override {}
  TfrmHotText* HoverCaption() override { return label; }
  bool Previewable(const std::string& cmd) override { return cmd.ends_with(".png"); }
  void PreviewFile(const std::string& cmd) override { previewed = cmd; }
  bool EditEntry(TfrmStack&, TStack&) override { return false; }

  int chosen = 0;
  bool chosenInCall = false;
  TfrmHotText* label = nullptr;
  std::string previewed;

 private:
  MenuPlatform& menus_;
};

// Pure red, green and blue pictures tell the entries apart on screen.
constexpr Argb kColours[] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF};

int Dominant(uint32_t pixel) {
  int best = 0;
  for (int c = 1; c < 3; ++c) {
    if (Channel(pixel, c) > Channel(pixel, best))
      best = c;
  }
  return best;  // 0 blue, 1 green, 2 red
}

class StackWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    item_.IsStack = true;
    for (int i = 0; i < 3; ++i) {
      TStack entry;
      entry.Caption = "entry " + std::to_string(i);
      entry.Cmd = "C:\\nowhere\\entry" + std::to_string(i) + ".txt";
      entry.Image = SolidPicture(64, 64, kColours[i]);
      item_.StackItems.push_back(std::move(entry));
    }
  }

  StackWindowSetup Setup(uint8_t view) const {
    StackWindowSetup setup;
    setup.RequestedView = view;
    setup.GridFadeTable = BuildGridFadeTable(setup.GridSteps, 140);
    return setup;
  }

  // Steps the show animation to its end through the window's own timer.
  void OpenFully(TfrmStack& window) {
    ASSERT_TRUE(window.Create());
    window.OpenStack();
    for (int i = 0; i < 100 && window.Busy(); ++i)
      ::SendMessageW(window.Handle(), WM_TIMER, TfrmStack::TimerShow, 0);
    ASSERT_FALSE(window.Busy());
  }

  TStack* Entry(int i) {
    auto it = item_.StackItems.begin();
    std::advance(it, i);
    return &*it;
  }

  TGdiplusSession gdiplus_;
  TDockSounds sounds_;
  TPopupWindows menus_{sounds_};
  FakeDock dock_{menus_};
  TDock item_;
};

// Each entry's picture is drawn where its hit map names it, and the
// picture's soft edge belongs to it alone.
TEST_F(StackWindowTest, FanDrawsEachEntryOverItsOwnHits) {
  TfrmStack window(dock_, item_, Setup(1));
  OpenFully(window);
  EXPECT_EQ(window.View(), StackView::Fan);
  wchar_t name[32] = {};
  ::GetClassNameW(window.Handle(), name, 32);
  EXPECT_STREQ(name, L"TfrmStack");
  const int expectedChannel[] = {2, 1, 0};
  for (int i = 0; i < 3; ++i) {
    const Rect box = window.EntryRect(i);
    // The picture's centre: right-aligned in the box, 80 pixels square.
    const int x = box.Right - 40;
    const int y = box.Top + 35;
    const uint32_t pixel = PixelOf(window.Surface, x, y);
    EXPECT_EQ(Channel(pixel, 3), 255) << i;
    EXPECT_EQ(Dominant(pixel), expectedChannel[i]) << i;
    EXPECT_EQ(window.HitMap().At(x, y), i + 1) << i;
    EXPECT_EQ(window.EntryAt(x, y), Entry(i)) << i;
  }
  for (int y = 0; y < window.HitMap().Height(); ++y) {
    for (int x = 0; x < window.HitMap().Width(); ++x)
      ASSERT_LE(window.HitMap().At(x, y), 3) << x << "," << y;
  }
  // The caption label is drawn, but only the picture can be hit.
  const Rect lowest = window.EntryRect(0);
  const int labelX = lowest.Right - 80 - 10;
  const int labelY = lowest.Top + 35;
  EXPECT_GT(Channel(PixelOf(window.Surface, labelX, labelY), 3), 0);
  EXPECT_EQ(window.HitMap().At(labelX, labelY), 0);
  EXPECT_EQ(window.EntryAt(2, 2), nullptr);
}

TEST_F(StackWindowTest, GridDrawsThePanelAndFindsCells) {
  TfrmStack window(dock_, item_, Setup(2));
  OpenFully(window);
  EXPECT_EQ(window.View(), StackView::Grid);
  // Three entries: three columns in one row.
  for (int i = 0; i < 3; ++i) {
    const Rect cell = window.EntryRect(i);
    EXPECT_EQ(cell.Left, 10 + i * cell.Width()) << i;
    const uint32_t pixel = PixelOf(window.Surface, cell.Left + cell.Width() / 2, cell.Top + 40);
    EXPECT_EQ(Dominant(pixel), 2 - i) << i;
    EXPECT_EQ(window.EntryAt(cell.Left + 5, cell.Top + 5), Entry(i)) << i;
  }
  // Between the cells and the border: the panel at its full opacity.
  const Rect first = window.EntryRect(0);
  const uint32_t panel = PixelOf(window.Surface, 5, first.Top + 50);
  EXPECT_EQ(Channel(panel, 3), 140);
  EXPECT_EQ(Channel(panel, 2), 0);
}

// The dock hears of the click while the window's own handler still runs,
// so it must leave freeing the window for later; the launch is a copy.
TEST_F(StackWindowTest, ClickOnAnEntryClosesTheWindowAndKeepsItsLaunch) {
  TfrmStack window(dock_, item_, Setup(2));
  OpenFully(window);
  const Rect cell = window.EntryRect(1);
  const LPARAM at = MAKELPARAM(cell.Left + cell.Width() / 2, cell.Top + 30);
  ::SendMessageW(window.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, at);
  EXPECT_EQ(window.Refs().PressedEntry, Entry(1));
  ::SendMessageW(window.Handle(), WM_LBUTTONUP, 0, at);
  EXPECT_EQ(dock_.chosen, 1);
  EXPECT_TRUE(dock_.chosenInCall);
  EXPECT_FALSE(window.InCall());
  EXPECT_TRUE(window.Busy());
  EXPECT_EQ(window.Refs().PressedEntry, nullptr);
  ASSERT_TRUE(window.Refs().LaunchEntry.has_value());
  item_.StackItems.clear();
  EXPECT_EQ(window.Refs().LaunchEntry->Cmd, "C:\\nowhere\\entry1.txt");
  for (int i = 0; i < 100 && window.Busy(); ++i)
    ::SendMessageW(window.Handle(), WM_TIMER, TfrmStack::TimerHide, 0);
  EXPECT_FALSE(window.Busy());
  EXPECT_FALSE(::IsWindowVisible(window.Handle()));
}

// A cut caption shows whole in the label when the timer runs out; moving
// to an entry whose caption fits, or leaving, fades it out again.
TEST_F(StackWindowTest, ACutGridCaptionShowsWholeInTheLabel) {
  TfrmHotText label;
  ASSERT_TRUE(label.Create(nullptr));
  dock_.label = &label;
  const std::string whole = "a caption far too long for one cell of the grid.txt";
  Entry(0)->Caption = whole;
  StackWindowSetup setup = Setup(2);
  setup.WholeGridCaptions = true;
  TfrmStack window(dock_, item_, setup);
  OpenFully(window);
  EXPECT_TRUE(Entry(0)->CaptionCut);
  EXPECT_FALSE(Entry(1)->CaptionCut);

  auto moveTo = [&](int i) {
    const Rect cell = window.EntryRect(i);
    ::SendMessageW(window.Handle(), WM_MOUSEMOVE, 0,
                   MAKELPARAM(cell.Left + cell.Width() / 2, cell.Top + 30));
  };
  moveTo(1);
  ::SendMessageW(window.Handle(), WM_TIMER, TfrmStack::TimerHotText, 0);
  EXPECT_FALSE(label.Showing()) << "a caption that fits needs no label";

  moveTo(0);
  ::SendMessageW(window.Handle(), WM_TIMER, TfrmStack::TimerHotText, 0);
  ASSERT_TRUE(label.Showing());
  EXPECT_EQ(label.Text(), whole);
  EXPECT_TRUE(::IsWindowVisible(label.Handle()));
  // Centred on the cell, its bottom 2 pixels above the cell's bottom.
  RECT shown{}, stack{};
  ::GetWindowRect(label.Handle(), &shown);
  ::GetWindowRect(window.Handle(), &stack);
  const Rect cell = window.EntryRect(0);
  EXPECT_EQ(shown.bottom, stack.top + cell.Bottom - 2);
  EXPECT_NEAR((shown.left + shown.right) / 2.0, stack.left + (cell.Left + cell.Right) / 2.0, 1);
  EXPECT_NE(::GetForegroundWindow(), label.Handle()) << "the label never takes the focus";

  moveTo(2);
  EXPECT_FALSE(label.Showing()) << "another entry fades the label out";
  for (int i = 0; i < 10 && ::IsWindowVisible(label.Handle()); ++i)
    ::SendMessageW(label.Handle(), WM_TIMER, TfrmHotText::kFadeTimer, 0);
  EXPECT_FALSE(::IsWindowVisible(label.Handle()));
  EXPECT_EQ(label.Level(), 0);
}

}  // namespace
}  // namespace qv::win
