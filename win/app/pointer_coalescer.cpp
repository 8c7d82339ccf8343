/*
 * Keeps at most one wake-up in flight: Report stores the newest position and schedules, and Take
 * hands it over and lets the next Report schedule again.
 */
#include "win/app/pointer_coalescer.h"

namespace qv::win {

UINT TPointerCoalescer::ProcessMessage() {
  static const UINT message = ::RegisterWindowMessageW(L"QuorvaneDock.Pointer");
  return message;
}

void TPointerCoalescer::Report(int x, int y) {
  latest_ = {x, y};
  pending_ = true;
  if (scheduled_ || !window_)
    return;
  scheduled_ = true;
  // Handled 10 ms ago, the timer gets the remaining 6 ms; from 16 ms on, a message is posted at
  // once.
  uint64_t since = ::GetTickCount64() - lastHandled_;
  if (since >= kFrameMs) {
    // Posted behind the reports already queued, so they all fold into it.
    ::PostMessageW(window_, ProcessMessage(), 0, 0);
  } else {
    ::SetTimer(window_, frameTimer_, static_cast<UINT>(kFrameMs - since), nullptr);
  }
}

bool TPointerCoalescer::Take(POINT& point) {
  if (window_)
    ::KillTimer(window_, frameTimer_);
  scheduled_ = false;
  if (!pending_)
    return false;
  pending_ = false;
  lastHandled_ = ::GetTickCount64();
  point = latest_;
  return true;
}

}  // namespace qv::win
