#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/config/change_kinds.h"
#include "win/watch/change_thread.h"

namespace qv::win {

class TUiQueue;

// The watched folders of the dock: one TChangeThread per watch. Reports
// reach OnChange on the UI thread, named by the folder as it was given to
// AddWatch. Everything here runs on the UI thread.
class TFinderChanges {
 public:
  using ChangeHandler = std::function<void(const std::string& folder, ChangeKindSet changes)>;

  // `ui` must outlive RemoveAllWatches.
  TFinderChanges(TUiQueue& ui, ChangeHandler onChange) : ui_(ui), onChange_(std::move(onChange)) {}
  ~TFinderChanges() { RemoveAllWatches(); }
  TFinderChanges(const TFinderChanges&) = delete;
  TFinderChanges& operator=(const TFinderChanges&) = delete;

  // False, and nothing watched, when the folder can't be opened. The same
  // folder added twice is watched twice.
  bool AddWatch(const std::string& folder);
  // Ends the first watch of the folder (letter case ignored). It reports
  // nothing more, not even what it had queued; its thread ends on its own.
  void RemoveWatch(const std::string& folder);
  // Ends every watch, last first, and waits up to `wait` in all for the
  // threads. A thread still in the system's hands then is left to end on
  // its own, touching nothing of the dock.
  TChangeThread::Ending RemoveAllWatches(
      std::chrono::milliseconds wait = std::chrono::milliseconds(3000));

  size_t Count() const { return watchers_.size(); }

 private:
  void JoinEnded();

  TUiQueue& ui_;
  ChangeHandler onChange_;
  std::vector<std::unique_ptr<TChangeThread>> watchers_;
  // Stopped, their threads not yet joined.
  std::vector<std::unique_ptr<TChangeThread>> ending_;
};

}  // namespace qv::win
