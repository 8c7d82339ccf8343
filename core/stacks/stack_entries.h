#pragma once

#include <list>

#include "core/stacks/stack_entry.h"

namespace qv {

// Where MoveEntry puts an entry relative to its target.
enum class EntryPlace { Before, After };

// Moves `entry` next to `target` (a different entry of the same list). The
// records stay where they are in memory, so pictures and the icon worker's
// requests keep pointing at them.
void MoveEntry(std::list<TStack>& entries, std::list<TStack>::iterator entry, EntryPlace place,
               std::list<TStack>::iterator target);

// The folder stack's entry that opens the folder, or end().
std::list<TStack>::iterator FindOpenFolderEntry(std::list<TStack>& entries);

// The fan view shows the open-folder entry on top, so an open fan wants it
// first rather than last. Nothing when there is none.
void PutOpenFolderEntryFirst(std::list<TStack>& entries);

}  // namespace qv
