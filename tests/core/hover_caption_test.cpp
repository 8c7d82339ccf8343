#include "core/caption/hover_caption.h"

#include <gtest/gtest.h>

#include <vector>

namespace qv {
namespace {

// The levels drawn until the timer stops; -1 marks the window hidden.
std::vector<int32_t> RunFade(HoverCaptionFade& fade) {
  std::vector<int32_t> drawn;
  for (int i = 0; i < 20; ++i) {
    const HoverCaptionTick tick = fade.Tick();
    if (tick.Draw)
      drawn.push_back(fade.Level());
    if (tick.HideWindow)
      drawn.push_back(-1);
    if (tick.StopTimer)
      return drawn;
  }
  drawn.push_back(99);
  return drawn;
}

using Levels = std::vector<int32_t>;

TEST(HoverCaption, SizedAroundTheTextAndPlacedOverTheCellsLowerEdge) {
  EXPECT_EQ(HoverCaptionSize(40.4, 13.2), (Size{52, 19}));
  EXPECT_EQ(HoverCaptionSize(40.5, 12.5), (Size{52, 18}));  // halves to even
  const Rect window{100, 200, 500, 600};
  // Wider than its cell: it reaches out on both sides.
  EXPECT_EQ(PlaceHoverCaption(window, {10, 20, 90, 100}, {120, 19}), (Rect{90, 279, 210, 298}));
  EXPECT_EQ(PlaceHoverCaption(window, {10, 20, 91, 100}, {40, 19}), (Rect{130, 279, 170, 298}));
}

TEST(HoverCaption, ColoursGrowEvenlyWithTheLevel) {
  const struct Case {
    int32_t Level;
    HoverCaptionColours Colours;
  } cases[] = {
      {0, {0x00000000, 0x00C0C0C0, 0x00E0E0E0}},
      {1, {0x28000000, 0x24C0C0C0, 0x33E0E0E0}},
      {3, {0x78000000, 0x6CC0C0C0, 0x99E0E0E0}},
      {5, {0xC8000000, 0xB4C0C0C0, 0xFFE0E0E0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Level);
    EXPECT_EQ(HoverCaptionColoursAt(c.Level), c.Colours);
  }
}

TEST(HoverCaption, FadesInOverFiveTicksAndOutOverFourAndAHidingTick) {
  HoverCaptionFade fade;
  EXPECT_FALSE(fade.Hide());  // hidden: nothing to do
  fade.Show();
  EXPECT_EQ(fade.Level(), 0);
  EXPECT_EQ(RunFade(fade), (Levels{1, 2, 3, 4, 5}));
  ASSERT_TRUE(fade.Hide());
  EXPECT_EQ(RunFade(fade), (Levels{4, 3, 2, 1, -1}));
  EXPECT_EQ(fade.Level(), 0);
  EXPECT_FALSE(fade.Hide());
}

TEST(HoverCaption, TurningRoundMidFade) {
  HoverCaptionFade fade;
  fade.Show();
  fade.Tick();
  fade.Tick();
  ASSERT_TRUE(fade.Hide());  // from fully shown, as the label has always done
  EXPECT_EQ(fade.Level(), 5);
  fade.Tick();
  fade.Show();  // back to invisible and in again
  EXPECT_EQ(fade.Level(), 0);
  EXPECT_EQ(RunFade(fade), (Levels{1, 2, 3, 4, 5}));
}

}  // namespace
}  // namespace qv
