#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/config/change_kinds.h"

namespace qv {

// The read buffer of a folder watcher, in bytes. Its start must be
// DWORD-aligned for the system to fill it.
inline constexpr uint32_t kChangeBufferBytes = 4097;

// The actions a change record carries.
enum ChangeAction : uint32_t {
  kActionAdded = 1,
  kActionRemoved = 2,
  kActionModified = 3,
  kActionRenamedOldName = 4,
  kActionRenamedNewName = 5,
};

// One change record: what happened to which name in the watched folder.
struct ChangeRecord {
  uint32_t Action = 0;
  std::string Name;  // UTF-8, relative to the folder

  bool operator==(const ChangeRecord&) const = default;
};

// How the walk over a buffer ended.
enum class ChangeWalk {
  Complete,  // every record up to the one that says it is the last
  Overflow,  // no records: the system lost count and everything may differ
  Broken,    // a record did not fit or was misaligned: the rest was skipped
};

// One report of a watcher.
struct ChangeReport {
  ChangeKindSet Kinds = 0;
  ChangeWalk Walk = ChangeWalk::Complete;
  std::vector<ChangeRecord> Records;  // the whole records, in order
};

// Every kind of change at once: what an overflow stands for.
inline constexpr ChangeKindSet kAllChangeKinds =
    kChangeName | kChangeAdded | kChangeRemoved | kChangeModified;

// The kind an action counts as; 0 for actions the dock does not know.
ChangeKindSet ChangeKindOfAction(uint32_t action);

// Decodes what one directory-change read gave. `buffer` is the whole read
// buffer and `bytesReturned` what the read said it filled; only
// min(bytesReturned, buffer size) bytes are looked at. Records are
// NextEntryOffset, Action, FileNameLength (32 bits each, little-endian) and
// the name in UTF-16; each starts on a 4-byte boundary of the buffer. A read
// of 0 bytes means the system's own buffer overflowed, so it counts as every
// kind of change. The walk stops at a record whose header or name would pass
// the returned bytes (it is dropped), or whose next offset is misaligned,
// reaches past them or points back into the record itself (it counts, but
// nothing after it). The records before it still count.
ChangeReport DecodeChangeBuffer(std::string_view buffer, uint32_t bytesReturned);

}  // namespace qv
