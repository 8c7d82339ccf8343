/*
 * Feeds a slot's motions, alone and combined, into the placement and compares the four resulting
 * rectangles: column, icon, reflection and indicator. Sliding moves the whole slot, while the
 * other motions leave the column where it is.
 */
#include "core/dock/slot_placement.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

constexpr Rect kSlot{100, 50, 150, 100};

TEST(SlotPlacementTest, MotionsMoveAndShapeTheSlotsPictures) {
  struct Case {
    const char* name;
    SlotMotion motion;
    SlotPlacement expected;
  };
  // The last case adds everything up. Sliding left by 4 gives 96 to 146, the border takes 3 from
  // each side (99 to 143), and the squeeze takes 2 more from the icon alone (101 to 141). The pile
  // and the rise lift the top from 50 to 35 and the rise lifts the bottom to 95. The reflection
  // starts at 100 - 2 + 5 = 103 and is 60 high, like the icon.
  const Case cases[] = {
      {"at rest", {.Slot = kSlot}, {kSlot, kSlot, {}, kSlot}},
      {"sliding right moves everything",
       {.Slot = kSlot, .SlideOffset = 7, .SlideRight = true},
       {{107, 50, 157, 100}, {107, 50, 157, 100}, {}, {107, 50, 157, 100}}},
      {"sliding left",
       {.Slot = kSlot, .SlideOffset = 7},
       {{93, 50, 143, 100}, {93, 50, 143, 100}, {}, {93, 50, 143, 100}}},
      {"a pile stands taller, its column does not",
       {.Slot = kSlot, .PileRise = 10},
       {kSlot, {100, 40, 150, 100}, {}, {100, 40, 150, 100}}},
      {"the border narrows by its rounded-down half each side",
       {.Slot = kSlot, .BorderIcon = 5},
       {kSlot, {102, 50, 148, 100}, {}, {102, 50, 148, 100}}},
      {"a rising launch squeezes the icon but not the indicator",
       {.Slot = kSlot, .Rise = 12, .Squeezed = true},
       {kSlot, {102, 38, 148, 88}, {}, {100, 38, 150, 88}}},
      {"the reflection sinks as far as the icon rises",
       {.Slot = kSlot, .Rise = 12, .Mirror = true, .ReflectionSpace = 3},
       {kSlot, {100, 38, 150, 88}, {100, 115, 150, 165}, {100, 38, 150, 88}}},
      {"the reflection takes the squeezed width and the pile's height",
       {.Slot = kSlot,
        .SlideOffset = 4,
        .PileRise = 10,
        .BorderIcon = 6,
        .Rise = 5,
        .Squeezed = true,
        .Mirror = true,
        .ReflectionSpace = -2},
       {{96, 50, 146, 100}, {101, 35, 141, 95}, {101, 103, 141, 163}, {99, 35, 143, 95}}},
  };
  for (const Case& c : cases) {
    // Puts the case's name into the message of a failing comparison below.
    SCOPED_TRACE(c.name);
    const SlotPlacement place = PlaceSlot(c.motion);
    EXPECT_EQ(place.Column, c.expected.Column);
    EXPECT_EQ(place.Icon, c.expected.Icon);
    EXPECT_EQ(place.Mirror, c.expected.Mirror);
    EXPECT_EQ(place.Indicator, c.expected.Indicator);
  }
}

}  // namespace
}  // namespace qv
