#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/stacks/stack_entry.h"

namespace qv {

// What a click on an entry starts once its window has closed: a copy, so
// a refill of the stack meanwhile (the folder changed) cannot take it away.
struct StackLaunch {
  std::string Cmd;
  std::string Arguments;
  std::string WorkDir;
};
StackLaunch LaunchOf(const TStack& entry);

// The timers of a stack window that serve one entry.
enum class StackEntryTimer : uint8_t {
  None = 0,
  PreviewWait = 1,  // the press held for a preview
  HotMove = 2,      // the highlight gliding to the hot entry
  HotShow = 4,      // the highlight fading in or out
  HotText = 8,      // the full caption of the caption entry
};
constexpr StackEntryTimer operator|(StackEntryTimer a, StackEntryTimer b) {
  return static_cast<StackEntryTimer>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}
constexpr bool Has(StackEntryTimer set, StackEntryTimer timer) {
  return (static_cast<uint8_t>(set) & static_cast<uint8_t>(timer)) != 0;
}

// A stack window's references to entries of its stack. Before an entry is
// freed, Forget clears every one that points at it and says which timers
// served it, so that no tick reaches a freed entry.
struct StackEntryRefs {
  TStack* PressedEntry = nullptr;
  TStack* MenuEntry = nullptr;
  TStack* HotEntry = nullptr;
  TStack* CaptionEntry = nullptr;
  std::optional<StackLaunch> LaunchEntry;

  StackEntryTimer Forget(const TStack& entry);
  // Every entry goes (a refill, the window closing).
  StackEntryTimer ForgetAll();
};

}  // namespace qv
