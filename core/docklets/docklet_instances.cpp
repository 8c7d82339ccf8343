/*
 * Hands out docklet instance IDs and keeps each plug-in's list of instances. IDs are drawn at
 * random and drawn again while taken; a released ID may come up again.
 */
#include "core/docklets/docklet_instances.h"

#include <utility>

namespace qv {

TInstanceIds::TInstanceIds(Random random) : random_(std::move(random)) {}

uint32_t TInstanceIds::Draw() {
  constexpr uint32_t kCount = kLast - kFirst + 1;
  // Without this check the loop below would never end once every ID is taken.
  if (taken_.size() >= kCount)
    return 0;
  uint32_t id = 0;
  do {
    // The remainder runs from 0 to 65533, so the ID runs from 1 to 65534.
    id = kFirst + random_() % kCount;
  } while (taken_.contains(id));
  taken_.insert(id);
  return id;
}

uint32_t TInstanceIds::Claim(uint32_t stored) {
  if (stored < kFirst || stored > kLast || taken_.contains(stored))
    return Draw();
  taken_.insert(stored);
  return stored;
}

void TInstanceIds::Release(uint32_t id) {
  taken_.erase(id);
}

int32_t TDockletInstances::Add(uint32_t id) {
  items_.push_back(TXDataItem{{}, id});
  return Count() - 1;
}

bool TDockletInstances::Remove(int32_t position) {
  if (At(position) == nullptr)
    return false;
  // Later instances move down one position, and pointers At gave for them no longer name the same
  // instance.
  items_.erase(items_.begin() + position);
  return true;
}

TXDataItem* TDockletInstances::At(int32_t position) {
  return position >= 0 && position < Count() ? &items_[static_cast<size_t>(position)] : nullptr;
}

const TXDataItem* TDockletInstances::At(int32_t position) const {
  return position >= 0 && position < Count() ? &items_[static_cast<size_t>(position)] : nullptr;
}

}  // namespace qv
