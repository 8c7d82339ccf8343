#include "core/docklets/docklet_instances.h"

#include <gtest/gtest.h>

#include <vector>

namespace qv {
namespace {

// Gives the values in turn, then repeats the last.
TInstanceIds::Random Sequence(std::vector<uint32_t> values) {
  return [values, at = size_t{0}]() mutable {
    const uint32_t value = values[std::min(at, values.size() - 1)];
    ++at;
    return value;
  };
}

// One set of IDs serves every plug-in: the data store has no other key.
TEST(InstanceIdsTest, IdsAreDrawnInRangeAndNeverTwice) {
  // 65533 % 65534 is 65533 -> ID 65534; 65534 % 65534 is 0 -> ID 1.
  TInstanceIds ids(Sequence({65533, 65534, 65533, 0, 7}));
  EXPECT_EQ(ids.Draw(), 65534u);
  EXPECT_EQ(ids.Draw(), 1u);
  // 65534 and 1 are taken: drawing goes on until a free one.
  EXPECT_EQ(ids.Draw(), 8u);
}

TEST(InstanceIdsTest, StoredIdsAreKeptWhenFreeAndRedrawnOtherwise) {
  TInstanceIds ids(Sequence({41, 42, 43, 44}));
  EXPECT_EQ(ids.Claim(500), 500u);
  EXPECT_EQ(ids.Claim(500), 42u) << "taken by another instance";
  EXPECT_EQ(ids.Claim(0), 43u) << "0 means new";
  EXPECT_EQ(ids.Claim(65535), 44u) << "out of range";
  EXPECT_EQ(ids.Claim(65534), 65534u);
  ids.Release(500);
  EXPECT_FALSE(ids.Taken(500));
  EXPECT_EQ(ids.Claim(500), 500u);
}

TEST(DockletInstancesTest, PositionsShiftDownWhenAnInstanceGoes) {
  TDockletInstances instances;
  EXPECT_EQ(instances.Add(10), 0);
  EXPECT_EQ(instances.Add(20), 1);
  EXPECT_EQ(instances.Add(30), 2);
  EXPECT_TRUE(instances.Remove(0));
  ASSERT_EQ(instances.Count(), 2);
  EXPECT_EQ(instances.At(0)->ID, 20u);
  EXPECT_EQ(instances.At(1)->ID, 30u);
  for (int32_t outside : {-1, 2, 1 << 30}) {
    EXPECT_EQ(instances.At(outside), nullptr) << outside;
    EXPECT_FALSE(instances.Remove(outside)) << outside;
  }
}

}  // namespace
}  // namespace qv
