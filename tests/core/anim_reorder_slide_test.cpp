/*
 * Checks two tick-driven animations over a dock list. ReorderSlide works the offset in the shared
 * DockState down to zero and clears the slide reference in the list; EndMoveGlide moves a dropped
 * item's window towards its place and then ends the drag. The tests play the timer: they set the
 * references, call Tick repeatedly and read both the returned tick and the shared state.
 */
#include "core/anim/reorder_slide.h"

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(ReorderSlideTest, SlidesFivePixelsPerTickAndDrawsTheItemAtItsPlaceLast) {
  struct Case {
    int32_t offset;
    std::vector<int32_t> offsets;
  };
  const Case cases[] = {
      {17, {12, 7, 2}}, {10, {5, 0}},  // 5 is not yet below a step
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.offset);
    TDockList list;
    TDock* dragged = list.AppendItem(ItemKind::Normal);
    TDock* target = list.AppendItem(ItemKind::Normal);
    list.Refs.DragItem = dragged;
    list.Refs.SlideItem = target;
    DockState state;
    state.SlideOffset = c.offset;
    ReorderSlide slide(list.Refs, state);

    // An offset of 17 goes to 12, 7 and 2; the tick that leaves less than one step also stops the
    // timer and drops SlideItem, so 2 is never drawn down to 0.
    for (size_t i = 0; i < c.offsets.size(); ++i) {
      const bool last = i + 1 == c.offsets.size();
      const SlideTick tick = slide.Tick();
      EXPECT_EQ(state.SlideOffset, c.offsets[i]);
      EXPECT_EQ(tick.StopTimer, last);
      EXPECT_EQ(tick.EraseColumnOf, dragged);
      EXPECT_EQ(tick.ItemToDraw, target);
      EXPECT_EQ(list.Refs.SlideItem, last ? nullptr : target);
    }
    // SlideItem is null by now, so a late tick has nothing to draw and can only stop the timer.
    const SlideTick idle = slide.Tick();
    EXPECT_TRUE(idle.StopTimer);
    EXPECT_EQ(idle.ItemToDraw, nullptr);
  }
}

TEST(EndMoveGlideTest, GlidesFourFifthsInFourTicksThenLandsTheItem) {
  TDockList list;
  TDock* dragged = list.AppendItem(ItemKind::Normal);
  list.Refs.DragItem = dragged;
  DockState state;
  state.Dragging = true;
  EndMoveGlide glide(list.Refs, state);
  glide.Start(GlidePoint{100, 50}, GlidePoint{200, 10});
  EXPECT_TRUE(glide.Running());

  // Each step is a fifth of the way: (200 - 100) / 5 = 20 across and (10 - 50) / 5 = -8 down.
  const GlidePoint path[] = {{120, 42}, {140, 34}, {160, 26}, {180, 18}};
  for (const GlidePoint& expected : path) {
    const GlideTick tick = glide.Tick();
    EXPECT_EQ(tick.Outcome, GlideOutcome::Moved);
    EXPECT_EQ(tick.WindowPos, expected);
    EXPECT_TRUE(state.Dragging);
  }
  const GlideTick landed = glide.Tick();
  EXPECT_EQ(landed.Outcome, GlideOutcome::Landed);
  // Landing does not move the window again, so the position stays at four fifths and the item
  // itself is drawn instead.
  EXPECT_EQ(landed.WindowPos, (GlidePoint{180, 18}));
  EXPECT_EQ(landed.ItemToDraw, dragged);
  EXPECT_FALSE(state.Dragging);
  EXPECT_EQ(list.Refs.DragItem, nullptr);
  EXPECT_FALSE(glide.Running());

  // A new drag's item is not touched by a late tick.
  list.Refs.DragItem = dragged;
  EXPECT_EQ(glide.Tick().Outcome, GlideOutcome::Idle);
  EXPECT_EQ(list.Refs.DragItem, dragged);
}

TEST(EndMoveGlideTest, RoundsNegativeCoordinatesToTheNearestPixel) {
  TDockList list;
  DockState state;
  EndMoveGlide glide(list.Refs, state);
  glide.Start(GlidePoint{-3, 0}, GlidePoint{0, -7});
  // -2.4 and -1.4, then -1.8 and -2.8
  EXPECT_EQ(glide.Tick().WindowPos, (GlidePoint{-2, -1}));
  // Cutting off the fraction would give -1 and -2 here, while the first tick comes out the same
  // either way.
  EXPECT_EQ(glide.Tick().WindowPos, (GlidePoint{-2, -3}));
}

}  // namespace
}  // namespace qv
