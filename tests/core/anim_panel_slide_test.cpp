/*
 * Checks the dock panel's hiding and showing as a state machine that owns no windows or timer.
 * PanelSlide changes DockState.Hide and returns a PanelStep saying what to do with the timer, the
 * windows and their top. The usual path is Shown, WaitingToHide, Hiding, then Showing and Shown
 * again. The tests feed each returned top back in as the next placement.
 */
#include "core/anim/panel_slide.h"

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

namespace qv {
namespace {

constexpr int32_t kScreen = 1000;

// Ticks the slide from `top` until it stops the timer; returns every top the
// windows were moved to and the last step.
PanelStep RunUntilStop(PanelSlide& slide, int32_t top, int32_t shownTop,
                       std::vector<int32_t>& tops) {
  // The limit turns a slide that never ends into a test failure instead of a hang.
  for (int guard = 0; guard < 1000; ++guard) {
    const PanelStep step = slide.Tick(PanelPlacement{top, shownTop, kScreen});
    // The top is recorded before the stop check, so a move made by the stopping step is counted
    // too.
    if (step.Top)
      tops.push_back(top = *step.Top);
    if (step.Timer == PanelTimer::Stop)
      return step;
    EXPECT_EQ(step.Timer, PanelTimer::Keep);
    EXPECT_EQ(step.Windows, PanelWindows::Keep);
  }
  ADD_FAILURE() << "the slide never stopped";
  return PanelStep{};
}

TEST(PanelSlideTest, WaitsThenSinksThreePixelsPerTickUntilBelowTheScreenAndHides) {
  struct Case {
    int32_t shownTop;
    std::vector<int32_t> tops;
  };
  // The top is held at 1000: from 998 a full step would reach 1001. Reaching 1000 exactly does not
  // end the slide, hence the repeated value.
  const Case cases[] = {
      {991, {994, 997, 1000, 1000}},  // lands on the screen's edge, then one more tick
      {992, {995, 998, 1000}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shownTop);
    DockState state;
    PanelSlide slide(state);
    EXPECT_EQ(slide.ArmAutoHide(2), (PanelStep{.Timer = PanelTimer::Start, .IntervalMs = 2000}));
    EXPECT_EQ(state.Hide, HideState::WaitingToHide);

    // The first tick only ends the wait: it restarts the timer at the hiding interval and gives no
    // top, so movement begins with the next one.
    EXPECT_EQ(slide.Tick(PanelPlacement{c.shownTop, c.shownTop, kScreen}),
              (PanelStep{.Timer = PanelTimer::Start, .IntervalMs = kPanelHideIntervalMs}));
    EXPECT_EQ(state.Hide, HideState::Hiding);

    std::vector<int32_t> tops;
    const PanelStep last = RunUntilStop(slide, c.shownTop, c.shownTop, tops);
    EXPECT_EQ(tops, c.tops);
    EXPECT_EQ(last.Windows, PanelWindows::Hide);
    // The state stays Hiding after the windows are hidden.
    EXPECT_EQ(state.Hide, HideState::Hiding);
  }
}

TEST(PanelSlideTest, SlidesInSixPixelsPerTickAndLandsExactlyOnTheShownTop) {
  struct Case {
    int32_t shownTop;
    std::vector<int32_t> tops;
  };
  // From 994 a full step would reach 988, past a shown top of 990, so the top is held at 990. An
  // exact landing on 988 takes one more tick and reports 988 twice.
  const Case cases[] = {
      {988, {994, 988, 988}},
      {990, {994, 990}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shownTop);
    DockState state;
    PanelSlide slide(state);
    EXPECT_EQ(slide.SlideIn(kScreen),
              (PanelStep{
                  .Timer = PanelTimer::Start, .IntervalMs = kPanelShowIntervalMs, .Top = kScreen}));
    EXPECT_EQ(state.Hide, HideState::Showing);

    std::vector<int32_t> tops;
    const PanelStep last = RunUntilStop(slide, kScreen, c.shownTop, tops);
    EXPECT_EQ(tops, c.tops);
    EXPECT_EQ(last.Windows, PanelWindows::Keep);
    EXPECT_EQ(state.Hide, HideState::Shown);
  }
}

TEST(PanelSlideTest, ArmsOnlyAShownDockWithAPositiveWait) {
  struct Case {
    HideState hide;
    int32_t seconds;
  };
  const Case cases[] = {
      {HideState::Shown, 0},         {HideState::Shown, -1},
      {HideState::WaitingToHide, 2},  // a second report must not restart the wait
      {HideState::Hiding, 2},        {HideState::Showing, 2},
  };
  for (const Case& c : cases) {
    // Packs both values into one number: state 3 with 2 seconds reads 302.
    SCOPED_TRACE(static_cast<int>(c.hide) * 100 + c.seconds);
    DockState state;
    state.Hide = c.hide;
    PanelSlide slide(state);
    // A default step together with an unchanged state shows that the call was ignored.
    EXPECT_EQ(slide.ArmAutoHide(c.seconds), PanelStep{});
    EXPECT_EQ(state.Hide, c.hide);
  }
}

TEST(PanelSlideTest, ShowAtOnceStopsWhateverRunsAndPutsTheDockBack) {
  for (HideState hide : {HideState::WaitingToHide, HideState::Hiding, HideState::Showing}) {
    SCOPED_TRACE(static_cast<int>(hide));
    DockState state;
    state.Hide = hide;
    PanelSlide slide(state);
    // The whole step is compared, so showing at once must not ask for a new interval.
    EXPECT_EQ(slide.ShowAtOnce(900), (PanelStep{.Timer = PanelTimer::Stop, .Top = 900}));
    EXPECT_EQ(state.Hide, HideState::Shown);
    // A tick still queued moves nothing.
    EXPECT_EQ(slide.Tick(PanelPlacement{900, 900, kScreen}),
              (PanelStep{.Timer = PanelTimer::Stop}));
  }
}

}  // namespace
}  // namespace qv
