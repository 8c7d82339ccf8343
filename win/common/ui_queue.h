#pragma once

#include <windows.h>

#include <deque>
#include <functional>
#include <mutex>

namespace qv::win {

// The one way for worker threads to hand work to the UI thread. Post may be
// called from any thread; the tasks run on the UI thread, in the order they
// were posted, when the owning window receives the wake-up message and calls
// RunPending. Tasks posted after Close are dropped.
class TUiQueue {
 public:
  TUiQueue() = default;
  TUiQueue(const TUiQueue&) = delete;
  TUiQueue& operator=(const TUiQueue&) = delete;

  // The window whose procedure calls RunPending on WakeMessage().
  void Attach(HWND window);
  void Post(std::function<void()> task);
  // Runs what is queued now; tasks posted meanwhile wait for the next wake.
  void RunPending();
  // Drops queued tasks and refuses new ones (shutdown).
  void Close();

  static UINT WakeMessage();

 private:
  std::mutex mutex_;
  std::deque<std::function<void()>> tasks_;
  HWND window_ = nullptr;
  bool closed_ = false;
  bool wakePending_ = false;
};

}  // namespace qv::win
