#include "core/watch/change_buffer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace qv {
namespace {

void PutU32(std::string& out, uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8)
    out += static_cast<char>(value >> shift & 0xFF);
}

void SetU32(std::string& bytes, size_t at, uint32_t value) {
  std::string word;
  PutU32(word, value);
  bytes.replace(at, 4, word);
}

struct Rec {
  uint32_t Action;
  std::u16string Name;
};

// Records as the system lays them out: each padded to 4 bytes and pointing
// at the next, the last with offset 0. Returns the start of each record.
std::string Buffer(const std::vector<Rec>& records, std::vector<size_t>* starts = nullptr) {
  std::string out;
  for (size_t i = 0; i < records.size(); ++i) {
    const size_t start = out.size();
    if (starts != nullptr)
      starts->push_back(start);
    const uint32_t nameBytes = static_cast<uint32_t>(records[i].Name.size() * 2);
    const uint32_t padded = (12 + nameBytes + 3) / 4 * 4;
    PutU32(out, i + 1 < records.size() ? padded : 0);
    PutU32(out, records[i].Action);
    PutU32(out, nameBytes);
    for (char16_t unit : records[i].Name) {
      out += static_cast<char>(unit & 0xFF);
      out += static_cast<char>(unit >> 8);
    }
    out.resize(start + padded, '\0');
  }
  return out;
}

ChangeReport Decode(const std::string& bytes) {
  return DecodeChangeBuffer(bytes, static_cast<uint32_t>(bytes.size()));
}

TEST(ChangeBuffer, ActionsGiveTheirKindsAndNamesComeOutAsUtf8) {
  const ChangeReport report = Decode(Buffer({{kActionAdded, u"new.txt"},
                                             {kActionModified, u"caf\u00e9 \U0001F600"},
                                             {kActionRenamedOldName, u"a"},
                                             {kActionRenamedNewName, u"b"},
                                             {99, u"odd"}}));
  EXPECT_EQ(report.Walk, ChangeWalk::Complete);
  EXPECT_EQ(report.Kinds, kChangeAdded | kChangeModified | kChangeName);
  ASSERT_EQ(report.Records.size(), 5u);
  EXPECT_EQ(report.Records[0], (ChangeRecord{kActionAdded, "new.txt"}));
  EXPECT_EQ(report.Records[1].Name, "caf\xC3\xA9 \xF0\x9F\x98\x80");
}

TEST(ChangeBuffer, LoneSurrogatesAndAnOddNameLengthShowAsReplacements) {
  std::string bytes = Buffer({{kActionRemoved, u"x\xD800y\xDC00"}});
  SetU32(bytes, 8, 9);  // one byte more than the four units
  bytes.resize(24);
  const ChangeReport report = Decode(bytes);
  ASSERT_EQ(report.Records.size(), 1u);
  EXPECT_EQ(report.Records[0].Name, "x\xEF\xBF\xBDy\xEF\xBF\xBD\xEF\xBF\xBD");
  EXPECT_EQ(report.Kinds, kChangeRemoved);
}

TEST(ChangeBuffer, AnEmptyReadIsAnOverflowThatCountsAsEveryKind) {
  // The buffer still holds the records of an earlier read: they do not count.
  const ChangeReport report = DecodeChangeBuffer(Buffer({{kActionAdded, u"a"}}), 0);
  EXPECT_EQ(report.Walk, ChangeWalk::Overflow);
  EXPECT_EQ(report.Kinds, kAllChangeKinds);
  EXPECT_TRUE(report.Records.empty());
}

TEST(ChangeBuffer, OnlyTheReturnedBytesAreWalked) {
  // Stale records from an earlier, longer read lie behind the returned ones.
  std::vector<size_t> starts;
  std::string bytes = Buffer({{kActionAdded, u"a"}, {kActionRemoved, u"b"}}, &starts);
  const ChangeReport report = DecodeChangeBuffer(bytes, static_cast<uint32_t>(starts[1]));
  EXPECT_EQ(report.Walk, ChangeWalk::Broken);
  EXPECT_EQ(report.Kinds, kChangeAdded);
  // A count beyond the buffer is cut to the buffer.
  EXPECT_EQ(DecodeChangeBuffer(bytes, 1u << 31).Kinds, kChangeAdded | kChangeRemoved);
}

TEST(ChangeBuffer, ABrokenRecordEndsTheWalkAndKeepsWhatCameBefore) {
  std::vector<size_t> starts;
  // The second name reads as a whole record of its own (offset 0, a rename,
  // no name) to a walk that wrongly lands on it.
  const std::u16string fakeRecord{0, 0, kActionRenamedNewName, 0, 0, 0};
  const std::string good = Buffer(
      {{kActionAdded, u"first"}, {kActionRemoved, fakeRecord}, {kActionModified, u"3"}}, &starts);
  const size_t second = starts[1];
  struct Case {
    const char* What;
    size_t At;  // where the bad value goes
    uint32_t Value;
    size_t Keep;  // bytes returned
    ChangeKindSet Kinds;
  } cases[] = {
      {"header cut off", 0, 0, second + 8, kChangeAdded},
      {"name runs past the end", second + 8, 400, good.size(), kChangeAdded},
      {"name length wraps", second + 8, 0xFFFFFFFE, good.size(), kChangeAdded},
      {"offset not on a DWORD", second, 30, good.size(), kChangeAdded | kChangeRemoved},
      {"offset into its own name", second, 12, good.size(), kChangeAdded | kChangeRemoved},
      {"offset past the end", second, 4096, good.size(), kChangeAdded | kChangeRemoved},
      {"offset wraps round", second, 0xFFFFFFFC, good.size(), kChangeAdded | kChangeRemoved},
      {"a stray byte after the last", 0, 0, good.size() + 1, kAllChangeKinds & ~kChangeName},
      {"too short for a header", 0, 0, 11, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    std::string bytes = good + '\0';
    if (c.Value != 0)
      SetU32(bytes, c.At, c.Value);
    const ChangeReport report = DecodeChangeBuffer(bytes, static_cast<uint32_t>(c.Keep));
    EXPECT_EQ(report.Kinds, c.Kinds);
    const bool strayByteOnly = c.Keep == good.size() + 1;
    EXPECT_EQ(report.Walk, strayByteOnly ? ChangeWalk::Complete : ChangeWalk::Broken);
  }
}

TEST(ChangeBuffer, AMisalignedOffsetIsNotFollowedEvenToAWholeRecord) {
  // A nameless record pointing 14 bytes on, where a whole record lies.
  std::string bytes;
  for (uint32_t word : {14u, uint32_t{kActionAdded}, 0u})
    PutU32(bytes, word);
  bytes += std::string(2, '\0');
  for (uint32_t word : {0u, uint32_t{kActionRemoved}, 0u})
    PutU32(bytes, word);
  const ChangeReport report = Decode(bytes);
  EXPECT_EQ(report.Walk, ChangeWalk::Broken);
  EXPECT_EQ(report.Kinds, kChangeAdded);
}

}  // namespace
}  // namespace qv
