#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "win/common/unique_handle.h"

namespace qv::win {

// Waits on one background thread for changes anywhere below a few folders
// and calls `onChange` on that thread for each burst of them. It costs an
// idle process nothing, unlike a timer that wakes it to ask.
class TFolderChangeWatch {
 public:
  TFolderChangeWatch() = default;
  TFolderChangeWatch(const TFolderChangeWatch&) = delete;
  TFolderChangeWatch& operator=(const TFolderChangeWatch&) = delete;
  ~TFolderChangeWatch() { Stop(); }

  // False when none of `folders` could be watched; nothing runs then.
  bool Start(const std::vector<std::wstring>& folders, std::function<void()> onChange);
  // Ends the thread; no call of onChange runs after it returns.
  void Stop();
  bool Running() const { return thread_.joinable(); }
  // Every folder's notification failed; a last onChange told of it, and
  // the watcher must be replaced by asking again and again.
  bool Lost() const { return lost_; }

 private:
  void Run();

  std::vector<UniqueChangeHandle> changes_;
  UniqueHandle stop_;
  std::function<void()> onChange_;
  std::atomic<bool> lost_ = false;
  std::thread thread_;
};

}  // namespace qv::win
