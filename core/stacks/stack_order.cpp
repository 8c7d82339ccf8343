#include "core/stacks/stack_order.h"

#include <algorithm>
#include <vector>

namespace qv {
namespace {

int Sign(int value) {
  return (value > 0) - (value < 0);
}

template <typename T>
int CompareValues(const T& a, const T& b) {
  return (b < a) - (a < b);
}

bool IsDateOrder(uint8_t order) {
  return order >= static_cast<uint8_t>(StackOrder::DateAccessed) &&
         order <= static_cast<uint8_t>(StackOrder::DateCreated);
}

uint64_t DateOf(const TStack& entry, uint8_t order, EntryFacts& facts) {
  const std::optional<FileTimes> times = facts.TimesOf(entry.Cmd);
  if (!times)
    return 0;
  switch (static_cast<StackOrder>(order)) {
    case StackOrder::DateAccessed:
      return times->Accessed;
    case StackOrder::DateChanged:
      return times->Changed;
    default:
      return times->Created;
  }
}

// An entry with what its order compares, read once.
struct Keyed {
  std::list<TStack>::iterator Entry;
  uint64_t Date = 0;
  FileClass Kind = FileClass::Other;
};

Keyed KeyOf(std::list<TStack>::iterator entry, uint8_t order, EntryFacts& facts) {
  Keyed keyed{entry};
  if (entry->IsOpenFolder)
    return keyed;
  if (IsDateOrder(order))
    keyed.Date = DateOf(*entry, order, facts);
  else if (order == static_cast<uint8_t>(StackOrder::Kind))
    keyed.Kind = facts.ClassOf(entry->Cmd);
  return keyed;
}

int CompareKeyed(const Keyed& a, const Keyed& b, uint8_t order, EntryFacts& facts) {
  if (a.Entry->IsOpenFolder)
    return 1;
  if (b.Entry->IsOpenFolder)
    return -1;
  if (order == static_cast<uint8_t>(StackOrder::Name))
    return Sign(facts.CompareCaptions(a.Entry->Caption, b.Entry->Caption));
  if (IsDateOrder(order))
    return CompareValues(a.Date, b.Date);
  if (order == static_cast<uint8_t>(StackOrder::Kind))
    return CompareValues(static_cast<int>(a.Kind), static_cast<int>(b.Kind));
  return 0;
}

size_t FirstGap(size_t n) {
  const size_t gap = (n - 1) / 2;
  return gap == 0 && n == 2 ? 1 : gap;
}

// Moving the entry at j to just after the one at j + gap shifts those in
// between one place towards the front.
void MovePastPartner(std::vector<Keyed>& keyed, size_t j, size_t gap) {
  std::rotate(keyed.begin() + static_cast<std::ptrdiff_t>(j),
              keyed.begin() + static_cast<std::ptrdiff_t>(j + 1),
              keyed.begin() + static_cast<std::ptrdiff_t>(j + gap + 1));
}

// Walks back from i while the entry at j belongs after its partner. From
// the front it compares the same window again; a collation that is not a
// consistent order could turn that window round for ever, and gap + 1 moves
// bring it back to where it started.
void SinkFrom(std::vector<Keyed>& keyed, size_t i, size_t gap, uint8_t order, EntryFacts& facts) {
  size_t j = i;
  size_t movesAtFront = 0;
  while (CompareKeyed(keyed[j], keyed[j + gap], order, facts) > 0) {
    MovePastPartner(keyed, j, gap);
    j = j > gap ? j - gap : 0;
    if (j == 0 && ++movesAtFront > gap + 1)
      return;
  }
}

}  // namespace

int CompareEntries(const TStack& a, const TStack& b, uint8_t order, EntryFacts& facts) {
  if (a.IsOpenFolder)
    return 1;
  if (b.IsOpenFolder)
    return -1;
  if (order == static_cast<uint8_t>(StackOrder::Name))
    return Sign(facts.CompareCaptions(a.Caption, b.Caption));
  if (IsDateOrder(order))
    return CompareValues(DateOf(a, order, facts), DateOf(b, order, facts));
  if (order == static_cast<uint8_t>(StackOrder::Kind))
    return CompareValues(static_cast<int>(facts.ClassOf(a.Cmd)),
                         static_cast<int>(facts.ClassOf(b.Cmd)));
  return 0;
}

void SortEntries(std::list<TStack>& entries, uint8_t order, EntryFacts& facts) {
  const size_t n = entries.size();
  if (n == 0)
    return;
  std::vector<Keyed> keyed;
  keyed.reserve(n);
  for (auto entry = entries.begin(); entry != entries.end(); ++entry)
    keyed.push_back(KeyOf(entry, order, facts));
  for (size_t gap = FirstGap(n); gap > 0; gap /= 2) {
    for (size_t i = 0; i + gap < n; ++i)
      SinkFrom(keyed, i, gap, order, facts);
  }
  // Splicing keeps every entry where it is in memory: pictures and pending
  // icon requests stay attached.
  for (const Keyed& k : keyed)
    entries.splice(entries.end(), entries, k.Entry);
}

}  // namespace qv
