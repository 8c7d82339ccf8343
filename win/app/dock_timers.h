#pragma once

#include <windows.h>

#include <bitset>
#include <span>

namespace qv::win {

// The dock window's timers, each named after what its tick does. Each runs
// only while something moves or waits, so an idle dock wakes for nothing but
// the Trash check, the hook re-arming and, while running programs are
// marked, the task poll.
enum class DockTimer : UINT_PTR {
  SlotOpening = 1,
  LaunchBounce,
  SlotClosing,
  StackBounce,
  Slide,
  // The long-press waits and the stack watch have no tick of their own
  // until the stacks and the previews attach to the dock.
  StackWait,
  StackSpy,
  PreviewWait,
  TrashCheck,
  PanelSlide,
  Grow,
  EnterZoom,
  LeaveZoom,
  Glide,
  HookRearm,
  PointerFrame,
  TaskPoll,
  // Once, a little after a docklet's last stored value.
  DockletsSave,
  // Once: a shell drag that left the dock's windows has not come back.
  DropLeave,
  // Once, a little after the last entry another program added.
  ItemsSave,
};

// One row of a window's timer table: the member that handles the timer's
// ticks.
template <typename Window>
struct TimerRoute {
  DockTimer Timer;
  void (Window::*Handler)();
};

// Hands the tick of timer `id` to its handler in `routes`; a timer without
// a row ticks for nothing.
template <typename Window>
void RouteTimerTick(Window& window, std::span<const TimerRoute<Window>> routes, UINT_PTR id) {
  for (const TimerRoute<Window>& route : routes) {
    if (static_cast<UINT_PTR>(route.Timer) == id) {
      (window.*route.Handler)();
      return;
    }
  }
}

class TDockTimers {
 public:
  void Attach(HWND window) { window_ = window; }
  // Starting a running timer restarts it with the new interval.
  void Start(DockTimer timer, UINT milliseconds);
  void Stop(DockTimer timer);
  bool Running(DockTimer timer) const { return running_.test(Index(timer)); }
  void StopAll();

 private:
  static size_t Index(DockTimer timer) { return static_cast<size_t>(timer); }

  HWND window_ = nullptr;
  std::bitset<32> running_;
};

}  // namespace qv::win
