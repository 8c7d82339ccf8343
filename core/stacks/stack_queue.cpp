/*
 * Holds (item, window) pairs for closing stack windows in the order they were queued and hands
 * them back in batches, newest first. Nothing here frees a window; that is left to the caller, who
 * gets each pair once it has been taken out. The free functions work without the queue: they
 * follow the dock's items through Next to pick opacities and the stack that comes to the front.
 */
#include "core/stacks/stack_queue.h"

#include <algorithm>

#include "core/stacks/stack_window_anim.h"

namespace qv {
namespace {

bool IsOpen(const TDock& item) {
  return item.IsStack && item.StackOpen && item.StackWindow != nullptr;
}

}  // namespace

void TStackQueue::Watch(TDock& item, TfrmStack& window) {
  const QueuedStack entry{&item, &window};
  if (std::find(queue_.begin(), queue_.end(), entry) == queue_.end())
    queue_.push_back(entry);
}

std::vector<QueuedStack> TStackQueue::TakeFinished(const BusyQuery& busy) {
  std::vector<QueuedStack> finished;
  for (auto it = queue_.rbegin(); it != queue_.rend(); ++it) {
    if (!busy(*it->Window))
      finished.push_back(*it);
  }
  // Erasing waits until the reverse walk is over, since it would invalidate the iterators. It goes
  // by the pairs collected instead of asking busy again, so a window that finishes between the two
  // passes stays queued for the next call and is not dropped unreported.
  std::erase_if(queue_, [&](const QueuedStack& q) {
    return std::find(finished.begin(), finished.end(), q) != finished.end();
  });
  return finished;
}

std::vector<QueuedStack> TStackQueue::TakeItem(const TDock& item) {
  std::vector<QueuedStack> taken;
  for (auto it = queue_.rbegin(); it != queue_.rend(); ++it) {
    if (it->Item == &item)
      taken.push_back(*it);
  }
  std::erase_if(queue_, [&](const QueuedStack& q) { return q.Item == &item; });
  return taken;
}

bool TStackQueue::Holds(const TDock& item) const {
  return std::any_of(queue_.begin(), queue_.end(),
                     [&](const QueuedStack& q) { return q.Item == &item; });
}

bool TStackQueue::Holds(const TfrmStack& window) const {
  return std::any_of(queue_.begin(), queue_.end(),
                     [&](const QueuedStack& q) { return q.Window == &window; });
}

void ForgetStackWindow(TDock& item, const TfrmStack& window) {
  if (item.StackWindow == &window)
    item.StackWindow = nullptr;
}

StackActivation ActivateStacks(TDock* first, TDock* active) {
  StackActivation out;
  if (active == nullptr) {
    for (TDock* item = first; item != nullptr; item = item->Next) {
      if (IsOpen(*item)) {
        out.Alphas.push_back({item, kActiveStackAlpha});
        out.Foreground = item;
        break;
      }
    }
    return out;
  }
  for (TDock* item = first; item != nullptr; item = item->Next) {
    if (item != active && IsOpen(*item))
      out.Alphas.push_back({item, kDimmedStackAlpha});
  }
  // A window is enough here, unlike in IsOpen: an active item whose StackOpen is false still takes
  // the foreground.
  if (active->StackWindow != nullptr) {
    out.Alphas.push_back({active, kActiveStackAlpha});
    out.Foreground = active;
  }
  return out;
}

bool AnyStackOpen(const TDock* first) {
  for (const TDock* item = first; item != nullptr; item = item->Next) {
    if (IsOpen(*item))
      return true;
  }
  return false;
}

}  // namespace qv
