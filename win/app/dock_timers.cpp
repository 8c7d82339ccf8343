/*
 * Starts and kills one window's Win32 timers and keeps a bit for each that runs, indexed by its
 * enum value; before Attach, Start does nothing.
 */
#include "win/app/dock_timers.h"

namespace qv::win {

void TDockTimers::Start(DockTimer timer, UINT milliseconds) {
  if (!window_)
    return;
  ::SetTimer(window_, static_cast<UINT_PTR>(timer), milliseconds, nullptr);
  running_.set(Index(timer));
}

void TDockTimers::Stop(DockTimer timer) {
  if (window_ && Running(timer))
    ::KillTimer(window_, static_cast<UINT_PTR>(timer));
  running_.reset(Index(timer));
}

void TDockTimers::StopAll() {
  for (size_t i = 0; i < running_.size(); ++i) {
    if (running_.test(i))
      Stop(static_cast<DockTimer>(i));
  }
}

}  // namespace qv::win
