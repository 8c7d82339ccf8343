/*
 * Keeps a fixed table of hidden windows and shows them again when the process ends abruptly.
 * RecordHiddenWindow fills a slot, ForgetHiddenWindow empties it, and the exit, terminate and
 * crash hooks run ShowAllHiddenWindows over what is left. The terminate and crash hooks then pass
 * control to the handler set before them.
 */
#include "win/minimize/hidden_windows.h"

#include <array>
#include <atomic>
#include <cstdlib>
#include <exception>

namespace qv::win {
namespace {

// Fixed slots, no allocation: the crash path must not need the heap. A
// program's group of hidden windows is capped at 1,024, so this holds a
// handful of groups at once besides single windows.
constexpr size_t kSlots = 8192;

struct Slot {
  std::atomic<HWND> Window{nullptr};
  std::atomic<HWND> SavedOwner{nullptr};
  std::atomic<bool> OwnerTaken{false};
};

std::array<Slot, kSlots>& Slots() {
  static std::array<Slot, kSlots> slots;
  return slots;
}

LPTOP_LEVEL_EXCEPTION_FILTER g_previousFilter = nullptr;
std::terminate_handler g_previousTerminate = nullptr;

LONG WINAPI ShowOnCrash(EXCEPTION_POINTERS* exception) {
  ShowAllHiddenWindows();
  return g_previousFilter ? g_previousFilter(exception) : EXCEPTION_CONTINUE_SEARCH;
}

[[noreturn]] void ShowOnTerminate() {
  ShowAllHiddenWindows();
  if (g_previousTerminate)
    g_previousTerminate();
  std::abort();
}

}  // namespace

bool RecordHiddenWindow(HWND window, OwnerTaken taken, HWND savedOwner) {
  for (Slot& slot : Slots()) {
    HWND expected = nullptr;
    // A taken slot is skipped before the two writes below, which would otherwise replace another
    // window's saved owner. Window is set last, so whoever finds it there also finds its owner.
    if (slot.Window.load() != nullptr)
      continue;
    slot.SavedOwner = savedOwner;
    slot.OwnerTaken = taken == OwnerTaken::Yes;
    if (slot.Window.compare_exchange_strong(expected, window))
      return true;
  }
  return false;
}

// One call empties one slot, so a window recorded twice needs two calls.
void ForgetHiddenWindow(HWND window) {
  for (Slot& slot : Slots()) {
    HWND expected = window;
    if (slot.Window.compare_exchange_strong(expected, nullptr))
      return;
  }
}

void ShowAllHiddenWindows() {
  for (Slot& slot : Slots()) {
    // Reading empties the slot, so a later pass does not show the same record again.
    HWND window = slot.Window.exchange(nullptr);
    if (window == nullptr || !::IsWindow(window))
      continue;
    if (slot.OwnerTaken)
      ::SetWindowLongPtrW(window, GWLP_HWNDPARENT,
                          reinterpret_cast<LONG_PTR>(slot.SavedOwner.load()));
    ::ShowWindow(window, SW_SHOWNOACTIVATE);
  }
}

void InstallHiddenWindowGuards() {
  static bool installed = false;
  if (installed)
    return;
  // A second run would save these handlers as their own predecessors, and they would call
  // themselves without end.
  installed = true;
  std::atexit(ShowAllHiddenWindows);
  g_previousTerminate = std::set_terminate(ShowOnTerminate);
  g_previousFilter = ::SetUnhandledExceptionFilter(ShowOnCrash);
}

}  // namespace qv::win
