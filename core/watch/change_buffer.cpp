#include "core/watch/change_buffer.h"

#include <algorithm>
#include <cstddef>

#include "core/skins/little_endian.h"
#include "core/text/utf16_text.h"

namespace qv {
namespace {

constexpr size_t kHeaderBytes = 12;
constexpr size_t kRecordAlignment = 4;

struct RecordHeader {
  uint32_t NextOffset = 0;
  uint32_t Action = 0;
  uint32_t NameBytes = 0;
};

RecordHeader ReadHeader(std::string_view bytes, size_t at) {
  return {le::ReadU32(bytes, at), le::ReadU32(bytes, at + 4), le::ReadU32(bytes, at + 8)};
}

// Whether the record the offset names can be walked to: on a 4-byte boundary,
// after the whole of this record (an offset into its own name would read the
// name as the next header) and before the end of the returned bytes. The
// sums run in 64 bits so that no offset can wrap round to an earlier record.
bool NextRecordFits(const RecordHeader& header, size_t at, size_t size) {
  const uint64_t next = uint64_t{at} + header.NextOffset;
  return header.NextOffset % kRecordAlignment == 0 &&
         header.NextOffset >= kHeaderBytes + uint64_t{header.NameBytes} && next < size;
}

}  // namespace

ChangeKindSet ChangeKindOfAction(uint32_t action) {
  switch (action) {
    case kActionAdded:
      return kChangeAdded;
    case kActionRemoved:
      return kChangeRemoved;
    case kActionModified:
      return kChangeModified;
    case kActionRenamedOldName:
    case kActionRenamedNewName:
      return kChangeName;
    default:
      return 0;
  }
}

ChangeReport DecodeChangeBuffer(std::string_view buffer, uint32_t bytesReturned) {
  ChangeReport report;
  const std::string_view bytes = buffer.substr(0, std::min<size_t>(buffer.size(), bytesReturned));
  if (bytes.empty()) {
    report.Kinds = kAllChangeKinds;
    report.Walk = ChangeWalk::Overflow;
    return report;
  }
  size_t at = 0;
  for (;;) {
    if (bytes.size() - at < kHeaderBytes) {
      report.Walk = ChangeWalk::Broken;
      return report;
    }
    const RecordHeader header = ReadHeader(bytes, at);
    if (header.NameBytes > bytes.size() - at - kHeaderBytes) {
      report.Walk = ChangeWalk::Broken;
      return report;
    }
    report.Kinds |= ChangeKindOfAction(header.Action);
    report.Records.push_back(
        {header.Action, Utf16LeToUtf8(bytes.substr(at + kHeaderBytes, header.NameBytes))});
    if (header.NextOffset == 0)
      return report;
    if (!NextRecordFits(header, at, bytes.size())) {
      report.Walk = ChangeWalk::Broken;
      return report;
    }
    at += header.NextOffset;
  }
}

}  // namespace qv
