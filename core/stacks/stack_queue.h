#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "core/dock/dock_item.h"

namespace qv {

// One closing stack window and the item it was opened for. A click on the
// item while the window is still hiding opens a new window, so an item can
// have several windows here, and its StackWindow may already be a newer one.
struct QueuedStack {
  TDock* Item = nullptr;
  TfrmStack* Window = nullptr;

  bool operator==(const QueuedStack&) const = default;
};

// The windows whose hide animation runs, watched by the dock until each has
// finished; then the dock frees it and starts what was clicked in it.
class TStackQueue {
 public:
  using BusyQuery = std::function<bool(const TfrmStack&)>;

  // Queuing the same window twice keeps one entry.
  void Watch(TDock& item, TfrmStack& window);
  // Takes out every window that is no longer busy, last queued first.
  std::vector<QueuedStack> TakeFinished(const BusyQuery& busy);
  // Takes out every window of the item, whatever its state: the item is
  // going and must not be freed while a window still refers to it.
  std::vector<QueuedStack> TakeItem(const TDock& item);
  bool Holds(const TDock& item) const;
  bool Holds(const TfrmStack& window) const;
  bool Empty() const { return queue_.empty(); }
  std::size_t Count() const { return queue_.size(); }

 private:
  std::vector<QueuedStack> queue_;
};

// The window is gone. The item forgets it only when it still is the item's
// window: a newer one, opened during the hide, stays.
void ForgetStackWindow(TDock& item, const TfrmStack& window);

// Open stacks get these opacities when `active` comes to the front (with
// null: the first open stack in dock order does, and the rest keep theirs).
struct StackAlpha {
  TDock* Item = nullptr;
  uint8_t Alpha = 0;
};
struct StackActivation {
  std::vector<StackAlpha> Alphas;  // the active one last
  TDock* Foreground = nullptr;     // its window takes the foreground
};
StackActivation ActivateStacks(TDock* first, TDock* active);

// Whether any stack of the dock is open.
bool AnyStackOpen(const TDock* first);

}  // namespace qv
