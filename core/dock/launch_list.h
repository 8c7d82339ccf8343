#pragma once

#include <cstddef>
#include <cstdint>
#include <list>

#include "core/dock/dock_item.h"

namespace qv {

// The bounce state of one launched item.
struct TLaunchAnim {
  TDock* Item = nullptr;
  int32_t Offset = 0;  // pixels the icon is raised
  int32_t Phase = 0;
  int32_t Count = 0;  // ticks spent in a holding phase
};

// The items bouncing after a launch, at most one record per item. Records
// keep their address until removed, so the animation may hold on to them.
class TLaunchList {
 public:
  using Records = std::list<TLaunchAnim>;

  // False, changing nothing, when the item is already bouncing. On true the
  // caller starts the timers that drive the animation.
  bool StartLaunchFeedback(TDock& item);
  void StopLaunchFeedback(TDock& item);
  TLaunchAnim* Find(const TDock& item);
  // Stops every bounce; the items must still be alive.
  void Clear();

  std::size_t Count() const { return records_.size(); }
  Records::iterator begin() { return records_.begin(); }
  Records::iterator end() { return records_.end(); }
  Records::const_iterator begin() const { return records_.begin(); }
  Records::const_iterator end() const { return records_.end(); }

 private:
  Records records_;
};

}  // namespace qv
