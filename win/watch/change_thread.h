#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "core/config/change_kinds.h"

namespace qv::win {

class TUiQueue;

// Follows one folder (not its subfolders) on a thread of its own, at idle
// priority, blocked in an overlapped directory-change read or on its stop
// event. Each report goes to the UI thread through the UI queue; reports
// that arrive while one is still queued are merged into it, so a burst of
// changes costs the UI one reaction, and the thread never waits for the UI
// thread: stopping it can't deadlock with a UI thread that waits for it.
//
// The thread owns the folder's handle: on stop it cancels its read, waits
// until the system has let go of the buffer, closes the handle and ends.
class TChangeThread {
 public:
  // Runs on the UI thread with the kinds seen since the last report.
  using ReportHandler = std::function<void(ChangeKindSet)>;
  enum class Ending { Joined, LeftRunning };

  // Null when the folder can't be opened for change reports; nothing runs
  // then. `ui` must outlive Stop.
  static std::unique_ptr<TChangeThread> Start(const std::string& folder, TUiQueue& ui,
                                              ReportHandler onReport);
  ~TChangeThread();
  TChangeThread(const TChangeThread&) = delete;
  TChangeThread& operator=(const TChangeThread&) = delete;

  const std::string& Folder() const { return folder_; }

  // Tells the thread to end and returns at once. On the UI thread: from
  // now on no report reaches the handler, even one queued already, and the
  // thread posts nothing more.
  void Stop();
  // Waits up to `wait` for the thread to end (Stop first). A thread whose
  // read the system does not give back in time is left to end on its own;
  // it touches only its own state, never the UI queue again.
  Ending Join(std::chrono::milliseconds wait);
  // Whether the thread has left its loop.
  bool Ended() const;

  struct State;

 private:
  TChangeThread(std::string folder, std::shared_ptr<State> state)
      : folder_(std::move(folder)), state_(std::move(state)) {}

  std::string folder_;
  std::shared_ptr<State> state_;
};

}  // namespace qv::win
