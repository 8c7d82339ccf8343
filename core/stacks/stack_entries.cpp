/*
 * Reorders a stack's entries by relinking list nodes, so no entry is copied or reallocated.
 */
#include "core/stacks/stack_entries.h"

#include <algorithm>
#include <iterator>

namespace qv {

void MoveEntry(std::list<TStack>& entries, std::list<TStack>::iterator entry, EntryPlace place,
               std::list<TStack>::iterator target) {
  if (entry == target)
    return;
  // With After, target must be a real entry, because std::next may not step past end(); with
  // Before, end() is allowed and moves the entry last.
  entries.splice(place == EntryPlace::After ? std::next(target) : target, entries, entry);
}

std::list<TStack>::iterator FindOpenFolderEntry(std::list<TStack>& entries) {
  return std::find_if(entries.begin(), entries.end(),
                      [](const TStack& entry) { return entry.IsOpenFolder; });
}

void PutOpenFolderEntryFirst(std::list<TStack>& entries) {
  auto open = FindOpenFolderEntry(entries);
  if (open != entries.end())
    MoveEntry(entries, open, EntryPlace::Before, entries.begin());
}

}  // namespace qv
