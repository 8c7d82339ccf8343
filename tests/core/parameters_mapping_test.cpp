/*
 * Checks the arithmetic between slider positions and stored option values in both directions, and
 * that the tables of controls are consistent. The first test uses pairs that survive the round
 * trip, the second stored values that no position produces exactly.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/settings_dialog/parameters_controls.h"

namespace qv {
namespace {

TEST(ParametersMapping, PositionsAndStoredValues) {
  struct Case {
    SliderMapping mapping;
    int position;
    int stored;
  };
  const Case cases[] = {
      {SliderMapping::Plain, -20, -20},   {SliderMapping::Plain, 500, 500},
      {SliderMapping::Percent, 90, 230},  // 229.5 goes to the even 230
      {SliderMapping::Percent, 70, 178},  {SliderMapping::Percent, 50, 128},
      {SliderMapping::Percent, 100, 255}, {SliderMapping::Percent, 0, 0},
      {SliderMapping::Inverted, 100, 10}, {SliderMapping::Inverted, 10, 100},
      {SliderMapping::Inverted, 90, 20},  {SliderMapping::Doubled, 7, 14},
      {SliderMapping::Doubled, 10, 20},
  };
  // Each pair has to hold both ways. Percent scales 100 to 255 and sends ties to the even
  // neighbour: 70 gives 178.5 and is stored as 178, 50 gives 127.5 and is stored as 128. Inverted
  // is 110 minus the value, so it undoes itself.
  for (const Case& c : cases) {
    EXPECT_EQ(StoredFromPosition(c.mapping, c.position), c.stored) << c.position;
    EXPECT_EQ(PositionFromStored(c.mapping, c.stored), c.position) << c.stored;
  }
}

TEST(ParametersMapping, StoredValuesBetweenPositions) {
  struct Case {
    SliderMapping mapping;
    int stored;
    int position;
  };
  const Case cases[] = {
      {SliderMapping::Percent, 140, 55},  // 54.9
      {SliderMapping::Percent, 230, 90},
      {SliderMapping::Percent, 229, 90},
      {SliderMapping::Doubled, 13, 6},
      {SliderMapping::Inverted, 5, 105},
      {SliderMapping::Percent, 2147483647, 842150450},
  };
  // The mapping does not clamp: an inverted 5 gives 105, and keeping to the slider's range is left
  // to the caller. An odd doubled value loses its half, 13 giving 6. The largest 32-bit value
  // times 100 must not overflow on its way to 842150450.
  for (const Case& c : cases)
    EXPECT_EQ(PositionFromStored(c.mapping, c.stored), c.position) << c.stored;
}

TEST(ParametersMapping, LargeIconSizeStartsAtTheIconSize) {
  EXPECT_EQ(LargeIconRange(32).Min, 32);
  EXPECT_EQ(LargeIconRange(120).Min, 120);
  EXPECT_EQ(LargeIconRange(120).Max, 500);
}

TEST(ParametersControls, EveryControlIsNamedOnceAndDefaultsLieInRange) {
  // One set serves all three tables, so a slider and a check box cannot share a name either.
  std::set<std::string> names;
  for (const SliderDef& s : ParameterSliders()) {
    EXPECT_TRUE(names.insert(std::string(s.Name)).second) << s.Name;
    // Defaults are kept as stored values, so they have to be mapped before they can be compared
    // with the slider's limits.
    const int position = PositionFromStored(s.Mapping, s.Default);
    EXPECT_GE(position, s.Min) << s.Name;
    EXPECT_LE(position, s.Max) << s.Name;
  }
  for (const CheckDef& c : ParameterChecks())
    EXPECT_TRUE(names.insert(std::string(c.Name)).second) << c.Name;
  for (const RadioPairDef& r : ParameterRadioPairs())
    for (std::string_view name : r.Names)
      EXPECT_TRUE(names.insert(std::string(name)).second) << name;
  // The order matters, because placing the icon size slider sets the range of the large one.
  EXPECT_EQ(ParameterSliders()[0].Name, kIconSizeSlider);
  EXPECT_EQ(ParameterSliders()[1].Name, kLargeIconSlider);
}

}  // namespace
}  // namespace qv
