/*
 * Sorts small lists written as strings and checks the order that comes out. EntriesNamed turns a
 * string into entries and CaptionsOf turns the list back into letters, so an expected order can be
 * written as plain text. A FakeStackEnv stands in for the disk and answers by an entry's Cmd, so
 * times and classes have to be filed under that path before SortEntries runs.
 */
#include "core/stacks/stack_order.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/stacks/stack_entries.h"
#include "support/fake_stack_env.h"

namespace qv {
namespace {

using test::FakeStackEnv;

// "*" stands for the open-folder entry.
std::list<TStack> EntriesNamed(const std::string& captions) {
  std::list<TStack> entries;
  for (char c : captions) {
    TStack& entry = entries.emplace_back();
    entry.IsOpenFolder = c == '*';
    entry.Caption = std::string(1, c == '*' ? 'a' : c);  // "a" would sort first
    entry.Cmd = std::string("C:\\s\\") + c;
  }
  return entries;
}

std::string CaptionsOf(const std::list<TStack>& entries) {
  std::string captions;
  for (const TStack& entry : entries)
    captions += entry.IsOpenFolder ? '*' : entry.Caption[0];
  return captions;
}

// Entries and Keys run in parallel: in the row "kind", FTP with 530 gives F class 5, T class 3 and
// P class 0, hence PTF. Keys needs a digit for each caption.
struct SortCase {
  const char* Name;
  const char* Entries;  // captions in list order
  const char* Keys;     // per entry: digit = date or class number, by position
  StackOrder Order;
  const char* Expected;
};

// Ties keep the order the gap sort leaves them in, which is not the stable
// order (the last two rows would come out CDFGABE and BDFACE*).
const SortCase kSortCases[] = {
    {"two out of order", "ba", "00", StackOrder::Name, "ab"},
    {"open folder last by name", "*cb", "000", StackOrder::Name, "bc*"},
    {"kind", "FTP", "530", StackOrder::Kind, "PTF"},
    {"created, unique", "ABCDEF", "313213", StackOrder::DateCreated, "BEDACF"},
    {"changed, ties", "ABCDEFG", "2211211", StackOrder::DateChanged, "CDFGBEA"},
    {"accessed, ties and open folder", "ABCDE*F", "1010100", StackOrder::DateAccessed, "BDFCEA*"},
    {"unknown order", "cab*", "0000", static_cast<StackOrder>(9), "cab*"},
};

class SortEntriesTest : public testing::TestWithParam<SortCase> {};

// In the row for access dates the * entry has key 0, the lowest, and still comes last. An unknown
// order must leave the list as it was.
TEST_P(SortEntriesTest, OrdersAsExpected) {
  const SortCase& c = GetParam();
  FakeStackEnv env;
  std::list<TStack> entries = EntriesNamed(c.Entries);
  size_t i = 0;
  for (TStack& entry : entries) {
    const auto key = static_cast<uint64_t>(c.Keys[i++] - '0');
    // Only the field of the order asked for carries the key: the others
    // would sort the list backwards.
    FileTimes times{9 - key, 9 - key, 9 - key};
    if (c.Order == StackOrder::DateAccessed)
      times.Accessed = key;
    if (c.Order == StackOrder::DateChanged)
      times.Changed = key;
    if (c.Order == StackOrder::DateCreated)
      times.Created = key;
    env.Times[entry.Cmd] = times;
    env.Classes[entry.Cmd] = static_cast<FileClass>(key);
  }
  SortEntries(entries, static_cast<uint8_t>(c.Order), env);
  EXPECT_EQ(CaptionsOf(entries), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(Table, SortEntriesTest, testing::ValuesIn(kSortCases),
                         [](const testing::TestParamInfo<SortCase>& info) {
                           std::string name;
                           for (const char* p = info.param.Name; *p != '\0'; ++p)
                             name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                           return name;
                         });

// b has no times on file and so counts as 0, ahead of c with 1 and a with 5. Three lookups for
// three entries mean that comparisons do not ask again.
TEST(SortEntries, VanishedFileSortsAsDateZeroAndDatesAreReadOncePerEntry) {
  FakeStackEnv env;
  std::list<TStack> entries = EntriesNamed("abc");
  env.Times["C:\\s\\a"] = FileTimes{5, 5, 5};
  env.Times["C:\\s\\c"] = FileTimes{1, 1, 1};
  SortEntries(entries, static_cast<uint8_t>(StackOrder::DateChanged), env);
  EXPECT_EQ(CaptionsOf(entries), "bca");
  EXPECT_EQ(env.TimeLookups, 3);
}

// c goes from front to back at the same address: the sort has to relink list nodes, not swap
// contents, so that pointers held to an entry keep naming it.
TEST(SortEntries, KeepsTheRecordsInPlace) {
  FakeStackEnv env;
  std::list<TStack> entries = EntriesNamed("cba");
  const TStack* first = &entries.front();
  SortEntries(entries, static_cast<uint8_t>(StackOrder::Name), env);
  EXPECT_EQ(&entries.back(), first);
}

// The answer is 1 for (a, b) and for (b, a) alike, so a loop that swaps until nothing is out of
// order would never end.
TEST(SortEntries, CollationThatContradictsItselfStillEnds) {
  struct Contrary : FakeStackEnv {
    int CompareCaptions(const std::string&, const std::string&) override { return 1; }
  } env;
  std::list<TStack> entries = EntriesNamed("abcdefghij");
  SortEntries(entries, static_cast<uint8_t>(StackOrder::Name), env);
  EXPECT_EQ(entries.size(), 10u);
}

// By its caption "a" the * entry would precede b; the flag has to outweigh the name.
TEST(CompareEntries, OpenFolderEntryGoesAfterEveryOther) {
  FakeStackEnv env;
  std::list<TStack> entries = EntriesNamed("*b");
  EXPECT_EQ(CompareEntries(entries.front(), entries.back(), 0, env), 1);
  EXPECT_EQ(CompareEntries(entries.back(), entries.front(), 0, env), -1);
  EXPECT_EQ(CompareEntries(entries.back(), entries.back(), 4, env), 0);
}

TEST(MoveEntry, PutsTheOpenFolderEntryFirst) {
  std::list<TStack> entries = EntriesNamed("ab*");
  PutOpenFolderEntryFirst(entries);
  EXPECT_EQ(CaptionsOf(entries), "*ab");
  MoveEntry(entries, entries.begin(), EntryPlace::After, std::prev(entries.end()));
  EXPECT_EQ(CaptionsOf(entries), "ab*");
}

}  // namespace
}  // namespace qv
