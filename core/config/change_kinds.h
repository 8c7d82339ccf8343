#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qv {

// The kinds of folder change that refresh an open stack. The bit values are
// shared with the folder watcher.
enum ChangeKind : uint32_t {
  kChangeName = 1,
  kChangeAdded = 2,
  kChangeRemoved = 4,
  kChangeModified = 8,
};

// Any combination of ChangeKind bits.
using ChangeKindSet = uint32_t;

// "added,modified,removed,name," with only the set kinds, each followed by a
// comma; no kinds give the empty text.
std::string ChangeKindsToText(ChangeKindSet kinds);

// Reads the comma-separated words written above. Words match exactly (case
// included); unknown and empty words are skipped.
ChangeKindSet TextToChangeKinds(std::string_view text);

}  // namespace qv
