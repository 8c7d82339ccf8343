#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qv {

// Another process asks the dock to keep a path: it writes the block below
// into the named mapping and sends the dock window the message with the
// mapping's size in WParam. The result answers the send.
inline constexpr uint32_t kAddStackMessage = 0x0F00;
inline constexpr char kAddStackMappingName[] = "DATAKelvMessages";
inline constexpr intptr_t kAddStackAnswerDone = 0;    // the view was mapped
inline constexpr intptr_t kAddStackAnswerNoView = 1;  // mapping the view failed

// The block: a signed 32-bit little-endian Mode at offset 0, then the path
// in the system code page with a terminating zero byte.
inline constexpr int32_t kAddStackModeAuto = 0;  // a folder becomes a folder stack
inline constexpr int32_t kAddStackModeFile = 1;  // always added as a file
inline constexpr uint64_t kAddStackPathOffset = 4;
// Sizes the dock opens at all: room for Mode and a zero byte, and no more
// than any path could need (a size from another process is not trusted
// with the dock's address space).
inline constexpr uint64_t kAddStackMinBlock = kAddStackPathOffset + 1;
inline constexpr uint64_t kAddStackMaxBlock = 32 * 1024;
// A path must fit the classic path limit with its zero byte: the 8-bit
// shell calls the request ends in take no longer ones.
inline constexpr size_t kAddStackPathLimit = 260;

// Whether a message whose WParam is `size` is worth mapping. When not, the
// dock answers kAddStackAnswerDone and does nothing else.
bool AddStackSizeAccepted(uint64_t size);

// What was asked for.
struct AddStackRequest {
  bool AsFile = false;  // Mode 1: even a folder becomes an entry
  std::string Path;     // the bytes of the block, system code page

  bool operator==(const AddStackRequest&) const = default;
};

// The handler's reading of a mapped block.
struct AddStackBlock {
  intptr_t Answer = kAddStackAnswerDone;
  // Mode was neither 0 nor 1: 0 must be written into the view's Mode, as
  // the sender may look there afterwards.
  bool WriteModeBack = false;
  std::optional<AddStackRequest> Request;  // none: nothing is added
};

// Reads the block of a message whose WParam is `size` from `view`, the
// mapped view (all of its bytes that may be read). Nothing is read unless
// the size is accepted and the view holds `size` bytes; then those bytes are
// copied once and read only from the copy, so a sender that keeps writing
// cannot make two reads disagree. Mode is written back whenever it needs
// changing, even when the path is refused; a request comes out only for a
// path that ends with a zero byte inside the block, is not empty and is
// shorter than kAddStackPathLimit.
AddStackBlock ReadAddStackBlock(uint64_t size, std::string_view view);

}  // namespace qv
