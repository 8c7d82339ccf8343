/*
 * Steps ZoomFade through entering and leaving the dock. Enter and Leave choose the phase and set
 * ZoomStep, and the matching tick method then moves it: down from 3 on entering, up to 3 on
 * leaving. Leaving also fades the caption and keeps the hovered item until its last tick. The two
 * directions share ZoomStep, so a tick that does not match the phase must change nothing.
 */
#include "core/anim/zoom_fade.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

struct Fixture {
  TDockList list;
  DockState state;
  ZoomFade fade{list.Refs, state};
};

TEST(ZoomFadeTest, EnteringMagnifiesInThreeSteps) {
  Fixture f;
  f.fade.Enter();
  EXPECT_EQ(f.state.ZoomStep, 3);
  EXPECT_EQ(f.fade.Phase(), ZoomPhase::Entering);
  for (int32_t expected : {2, 1, 0}) {
    const ZoomTick tick = f.fade.EnterTick();
    EXPECT_EQ(f.state.ZoomStep, expected);
    EXPECT_EQ(tick.Redraw, ZoomRedraw::RelayoutRepaint);
    EXPECT_EQ(tick.StopTimer, expected == 0);
  }
  EXPECT_EQ(f.fade.Phase(), ZoomPhase::Still);
}

TEST(ZoomFadeTest, LeavingFadesTheCaptionThenForgetsTheHoveredItem) {
  Fixture f;
  f.list.Refs.HoverItem = f.list.AppendItem(ItemKind::Normal);
  // Leftover values from earlier use: the step must restart at 0 in Leave, and the alpha must be
  // full on the first tick whatever it was.
  f.state.ZoomStep = 2;
  f.state.CaptionAlpha = 9;
  ASSERT_TRUE(f.fade.Leave());
  EXPECT_EQ(f.state.ZoomStep, 0);
  EXPECT_EQ(f.fade.Phase(), ZoomPhase::Leaving);

  struct Step {
    int alpha;
    int zoomStep;
  };
  // The alpha drops by a third of 255, which is 85, per tick. The fourth tick draws no fainter
  // caption but clears the hover and restores the resting values.
  for (Step s : {Step{255, 1}, Step{170, 2}, Step{85, 3}}) {
    const ZoomTick tick = f.fade.LeaveTick();
    EXPECT_FALSE(tick.StopTimer);
    EXPECT_EQ(tick.Redraw, ZoomRedraw::RelayoutDrawItemsAndCaption);
    EXPECT_EQ(f.state.CaptionAlpha, s.alpha);
    EXPECT_EQ(f.state.ZoomStep, s.zoomStep);
    EXPECT_NE(f.list.Refs.HoverItem, nullptr);
  }
  const ZoomTick last = f.fade.LeaveTick();
  EXPECT_TRUE(last.StopTimer);
  EXPECT_EQ(last.Redraw, ZoomRedraw::RelayoutDrawItemsAndCaption);
  EXPECT_EQ(f.list.Refs.HoverItem, nullptr);
  EXPECT_EQ(f.state.ZoomStep, 0);
  EXPECT_EQ(f.state.CaptionAlpha, 255);
  EXPECT_EQ(f.fade.Phase(), ZoomPhase::Still);
}

TEST(ZoomFadeTest, LeaveStartsOnlyOnceAndOnlyWithAHoveredItem) {
  Fixture f;
  EXPECT_FALSE(f.fade.Leave());
  EXPECT_EQ(f.fade.Phase(), ZoomPhase::Still);

  f.list.Refs.HoverItem = f.list.AppendItem(ItemKind::Normal);
  ASSERT_TRUE(f.fade.Leave());
  f.fade.LeaveTick();
  f.fade.LeaveTick();
  EXPECT_FALSE(f.fade.Leave());
  // The refused call must not restart the fade, so the step keeps the 2 reached by the two ticks.
  EXPECT_EQ(f.state.ZoomStep, 2);
}

TEST(ZoomFadeTest, TicksOfTheTimerThatDoesNotRunOnlyStopIt) {
  Fixture f;
  f.list.Refs.HoverItem = f.list.AppendItem(ItemKind::Normal);
  f.fade.Enter();
  const ZoomTick leave = f.fade.LeaveTick();
  EXPECT_TRUE(leave.StopTimer);
  EXPECT_EQ(leave.Redraw, ZoomRedraw::None);
  EXPECT_NE(f.list.Refs.HoverItem, nullptr);
  EXPECT_EQ(f.state.ZoomStep, 3);

  // Leaving may begin while entering is unfinished; it takes over the phase and sets the step from
  // 3 to 0.
  ASSERT_TRUE(f.fade.Leave());
  const ZoomTick enter = f.fade.EnterTick();
  EXPECT_TRUE(enter.StopTimer);
  EXPECT_EQ(enter.Redraw, ZoomRedraw::None);
  EXPECT_EQ(f.state.ZoomStep, 0);
}

}  // namespace
}  // namespace qv
