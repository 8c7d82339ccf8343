/*
 * Drives a TfrmMinMax against a helper's window and checks the round trip: Minimize hides the
 * window and hands it to a hidden popup as owner, and Restore, the form's destruction or
 * ShowAllHiddenWindows brings it back. The form's steps run from messages, so they go on while a
 * test pumps; every test first waits in MinimizeAndWait before it looks at the window or asks for
 * it back.
 */
#include "win/minimize/minmax_window.h"

#include <gtest/gtest.h>

#include "minimizer_process.h"
#include "win/graphics/gdiplus_session.h"
#include "win/minimize/hidden_windows.h"

namespace qv::win {
namespace {

constexpr RECT kSlot{900, 1000, 950, 1050};

HWND OwnerOf(HWND window) {
  return reinterpret_cast<HWND>(::GetWindowLongPtrW(window, GWLP_HWNDPARENT));
}

// Runs the form's timers until `done` holds, at most a few seconds.
template <typename Done>
bool PumpUntil(Done done) {
  const ULONGLONG deadline = ::GetTickCount64() + 10000;
  MSG message;
  while (!done() && ::GetTickCount64() < deadline) {
    // The queue is emptied before the wait, since MsgWaitForMultipleObjects does not wake for
    // messages that were already seen. Its 20 ms limit gets `done` asked again even when no
    // message arrives.
    while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
      ::DispatchMessageW(&message);
    ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
  }
  // Asked once more, so a condition met in the last round still counts after the deadline.
  return done();
}

class MinMaxWindowTest : public ::testing::Test {
 protected:
  // The window goes a turn after the report, once the program's own
  // ShowWindow call is over.
  static bool MinimizeAndWait(TfrmMinMax& form, HWND window) {
    form.Minimize(kSlot);
    return PumpUntil([&] { return !::IsWindowVisible(window); });
  }

  // The popup goes in as a bare handle. The fixture keeps owning it, so it outlives a form made in
  // a test's body.
  TfrmMinMax::Setup SetupFor(HWND window) {
    return {window, 1, [] { return 10; }, popup_.get()};
  }

  // Declared first, so it is set up before the members below and goes after them.
  TGdiplusSession session_;
  test::MinimizerProcess helper_;
  UniqueWindow popup_ = CreateHiddenPopupWindow();
};

TEST_F(MinMaxWindowTest, MinimizeTakesThePictureHidesAndReOwnsTheWindow) {
  HWND window = helper_.Window();
  ASSERT_NE(window, nullptr);
  int minimized = 0;
  TfrmMinMax::Events events;
  events.OnMinimized = [&](TfrmMinMax&) { ++minimized; };
  TfrmMinMax form(SetupFor(window), std::move(events));
  ASSERT_TRUE(form.Create());

  ASSERT_TRUE(MinimizeAndWait(form, window));
  EXPECT_EQ(OwnerOf(window), popup_.get());
  ASSERT_TRUE(form.HasCapture());
  RECT r;
  ::GetWindowRect(window, &r);
  EXPECT_EQ(form.Capture().Width(), r.right - r.left);
  // The helper's client area is plain green.
  const uint32_t middle =
      *form.Capture().PixelPtr(form.Capture().Width() / 2, form.Capture().Height() / 2);
  EXPECT_EQ(middle, 0xFF00A000u);
  // The hidden window is not yet the end of the minimize, so the event needs a wait of its own.
  EXPECT_TRUE(PumpUntil([&] { return minimized == 1; }));
  EXPECT_FALSE(::IsWindowVisible(form.Handle())) << "the animation window hides when done";
}

// However the item ends, the window must come back with its own owner.
TEST_F(MinMaxWindowTest, DestroyingTheFormGivesTheWindowBack) {
  HWND window = helper_.Window();
  ASSERT_NE(window, nullptr);
  const HWND owner = OwnerOf(window);
  {
    // The inner scope ends the form without a Restore, which leaves the giving back to its
    // destructor.
    TfrmMinMax form(SetupFor(window), {});
    ASSERT_TRUE(form.Create());
    ASSERT_TRUE(MinimizeAndWait(form, window));
  }
  EXPECT_TRUE(::IsWindowVisible(window));
  EXPECT_EQ(OwnerOf(window), owner);
}

// What a crash handler or an exit without shutdown does.
TEST_F(MinMaxWindowTest, TheProcessWideRecordShowsHiddenWindowsAgain) {
  HWND window = helper_.Window();
  ASSERT_NE(window, nullptr);
  const HWND owner = OwnerOf(window);
  TfrmMinMax form(SetupFor(window), {});
  ASSERT_TRUE(form.Create());
  ASSERT_TRUE(MinimizeAndWait(form, window));

  // The form is still alive here, so its destructor can't be what brings the window back.
  ShowAllHiddenWindows();
  EXPECT_TRUE(::IsWindowVisible(window));
  EXPECT_EQ(OwnerOf(window), owner);
}

TEST_F(MinMaxWindowTest, RestorePlaysBackAndShowsTheWindow) {
  HWND window = helper_.Window();
  ASSERT_NE(window, nullptr);
  int minimized = 0;
  int restored = 0;
  TfrmMinMax::Events events;
  events.OnMinimized = [&](TfrmMinMax&) { ++minimized; };
  events.OnRestored = [&](TfrmMinMax&) { ++restored; };
  TfrmMinMax form(SetupFor(window), std::move(events));
  ASSERT_TRUE(form.Create());
  ASSERT_TRUE(MinimizeAndWait(form, window));
  // Lets the way down finish, so that Restore does not start in the middle of it.
  ASSERT_TRUE(PumpUntil([&] { return minimized == 1; }));

  form.Restore(kSlot);
  EXPECT_TRUE(::IsWindowVisible(form.Handle())) << "the way back is animated";
  EXPECT_FALSE(::IsWindowVisible(window)) << "the window shows at the end";
  EXPECT_TRUE(PumpUntil([&] { return restored == 1; }));
  EXPECT_TRUE(::IsWindowVisible(window));
  EXPECT_EQ(OwnerOf(window), nullptr);
}

}  // namespace
}  // namespace qv::win
