#include "win/watch/finder_changes.h"

#include <algorithm>

#include "core/text/ascii_case.h"

namespace qv::win {

bool TFinderChanges::AddWatch(const std::string& folder) {
  JoinEnded();
  auto watcher = TChangeThread::Start(folder, ui_, [this, folder](ChangeKindSet changes) {
    if (onChange_)
      onChange_(folder, changes);
  });
  if (!watcher)
    return false;
  watchers_.push_back(std::move(watcher));
  return true;
}

void TFinderChanges::RemoveWatch(const std::string& folder) {
  const auto found = std::find_if(watchers_.begin(), watchers_.end(), [&](const auto& watcher) {
    return EqualsIgnoringAsciiCase(watcher->Folder(), folder);
  });
  if (found != watchers_.end()) {
    (*found)->Stop();
    ending_.push_back(std::move(*found));
    watchers_.erase(found);
  }
  JoinEnded();
}

// Threads are joined once they have ended, so that removing a watch never
// waits for the system to give a read back.
void TFinderChanges::JoinEnded() {
  std::erase_if(ending_, [](const auto& watcher) {
    if (!watcher->Ended())
      return false;
    watcher->Join(std::chrono::milliseconds(0));
    return true;
  });
}

TChangeThread::Ending TFinderChanges::RemoveAllWatches(std::chrono::milliseconds wait) {
  // All are told first, so that they end side by side.
  while (!watchers_.empty()) {
    watchers_.back()->Stop();
    ending_.push_back(std::move(watchers_.back()));
    watchers_.pop_back();
  }
  const auto deadline = std::chrono::steady_clock::now() + wait;
  auto ending = TChangeThread::Ending::Joined;
  for (const auto& watcher : ending_) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (watcher->Join(std::max(left, std::chrono::milliseconds(0))) ==
        TChangeThread::Ending::LeftRunning) {
      ending = TChangeThread::Ending::LeftRunning;
    }
  }
  ending_.clear();
  return ending;
}

}  // namespace qv::win
