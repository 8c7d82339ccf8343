#pragma once

#include <cstdint>
#include <list>
#include <optional>
#include <string>

#include "core/dock/file_class.h"
#include "core/stacks/stack_entry.h"

namespace qv {

// A stack's StackSort, as the item file stores it.
enum class StackOrder : uint8_t {
  Name = 0,
  DateAccessed = 1,
  DateChanged = 2,
  DateCreated = 3,
  Kind = 4,
};

// A file's three times in milliseconds since 1601: finer differences do not
// order entries.
struct FileTimes {
  uint64_t Accessed = 0;
  uint64_t Changed = 0;
  uint64_t Created = 0;
};

// What ordering entries asks of the outside world.
class EntryFacts {
 public:
  virtual ~EntryFacts() = default;
  // The user's collation of two captions, letter case significant: its sign.
  virtual int CompareCaptions(const std::string& a, const std::string& b) = 0;
  // None when nothing answers to the path any more.
  virtual std::optional<FileTimes> TimesOf(const std::string& path) = 0;
  virtual FileClass ClassOf(const std::string& path) = 0;
};

// -1, 0 or +1. The open-folder entry goes after every other; a file that
// vanished counts as dated 0; an unknown order finds all entries equal.
int CompareEntries(const TStack& a, const TStack& b, uint8_t order, EntryFacts& facts);

// Sorts ascending by `order`, the open-folder entry last. Entries that
// compare equal end in the order a gap sort that moves each misplaced entry
// past its partner leaves them, which users have come to expect of stacks;
// std::stable_sort would reorder them. Each entry's date or kind is read
// once per sort.
void SortEntries(std::list<TStack>& entries, uint8_t order, EntryFacts& facts);

}  // namespace qv
