#include "win/common/ui_queue.h"

namespace qv::win {

UINT TUiQueue::WakeMessage() {
  static const UINT message = ::RegisterWindowMessageW(L"QuorvaneDock.UiQueue");
  return message;
}

void TUiQueue::Attach(HWND window) {
  std::lock_guard lock(mutex_);
  window_ = window;
}

void TUiQueue::Post(std::function<void()> task) {
  HWND wake = nullptr;
  {
    std::lock_guard lock(mutex_);
    if (closed_)
      return;
    tasks_.push_back(std::move(task));
    // One wake-up message covers every task queued before it is handled.
    if (!wakePending_ && window_) {
      wakePending_ = true;
      wake = window_;
    }
  }
  if (wake)
    ::PostMessageW(wake, WakeMessage(), 0, 0);
}

void TUiQueue::RunPending() {
  std::deque<std::function<void()>> batch;
  {
    std::lock_guard lock(mutex_);
    batch.swap(tasks_);
    wakePending_ = false;
  }
  for (auto& task : batch) {
    try {
      task();
    } catch (...) {
      // A failed completion must not take the message loop down with it.
    }
  }
}

void TUiQueue::Close() {
  std::lock_guard lock(mutex_);
  closed_ = true;
  tasks_.clear();
}

}  // namespace qv::win
