#pragma once

#include <windows.h>

#include <bitset>

namespace qv::win {

// The dock window's timers. Each runs only while something moves or waits,
// so an idle dock wakes for nothing but the Trash check and the hook
// re-arming.
enum class DockTimer : UINT_PTR {
  AddedTimer = 1,
  ExecDockTimer,
  DeletingTimer,
  StackAddedTimer,
  MovingDockTimer,
  WaitForStackTimer,
  StackSpyTimer,
  WaitForPreviewTimer,
  RecyclerUpdater,
  TimerPanel,
  AnimateAddDock,
  TimerEnterDock,
  TimerLeaveDock,
  TimerRestoreEndMove,
  HookUpdater,
  PointerFrame,
};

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
