/*
 * Clears a window's pointers to a stack entry and gathers the timers to stop as one bit set,
 * leaving LaunchEntry alone because it owns its strings.
 */
#include "core/stacks/stack_window_entries.h"

namespace qv {

StackLaunch LaunchOf(const TStack& entry) {
  return {entry.Cmd, entry.Arguments, entry.WorkDir};
}

StackEntryTimer StackEntryRefs::Forget(const TStack& entry) {
  StackEntryTimer stop = StackEntryTimer::None;
  if (PressedEntry == &entry) {
    PressedEntry = nullptr;
    stop = stop | StackEntryTimer::PreviewWait;
  }
  if (MenuEntry == &entry)
    MenuEntry = nullptr;
  if (HotEntry == &entry) {
    HotEntry = nullptr;
    stop = stop | StackEntryTimer::HotMove | StackEntryTimer::HotShow;
  }
  if (CaptionEntry == &entry) {
    CaptionEntry = nullptr;
    stop = stop | StackEntryTimer::HotText;
  }
  return stop;
}

StackEntryTimer StackEntryRefs::ForgetAll() {
  StackEntryTimer stop = StackEntryTimer::None;
  // The loop runs over copies of the pointers, so Forget may clear the members meanwhile; an entry
  // held twice adds nothing the second time.
  for (TStack* entry : {PressedEntry, MenuEntry, HotEntry, CaptionEntry}) {
    if (entry != nullptr)
      stop = stop | Forget(*entry);
  }
  return stop;
}

}  // namespace qv
