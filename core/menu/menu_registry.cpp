#include "core/menu/menu_registry.h"

#include <algorithm>

namespace qv {

MenuRegistry::~MenuRegistry() = default;

uint64_t MenuRegistry::Add(TXMenuItems& list) {
  const uint64_t id = nextId_++;
  entries_.push_back(Entry{id, &list});
  return id;
}

void MenuRegistry::Remove(uint64_t id) {
  std::erase_if(entries_, [id](const Entry& e) { return e.Id == id; });
}

TXMenuItems* MenuRegistry::Find(uint64_t id) const {
  auto it =
      std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.Id == id; });
  return it == entries_.end() ? nullptr : it->List;
}

std::vector<uint64_t> MenuRegistry::Ids() const {
  std::vector<uint64_t> ids;
  ids.reserve(entries_.size());
  for (const Entry& e : entries_) {
    ids.push_back(e.Id);
  }
  return ids;
}

void MenuRegistry::Park(std::shared_ptr<void> garbage) {
  parked_.push_back(std::move(garbage));
}

MenuEventScope::~MenuEventScope() {
  if (--registry_.eventDepth_ > 0) {
    return;
  }
  // Freeing may free lists that park nothing more (no event runs now), but
  // take the vector out first so that its storage is not touched meanwhile.
  while (!registry_.parked_.empty()) {
    std::vector<std::shared_ptr<void>> garbage;
    garbage.swap(registry_.parked_);
    garbage.clear();
  }
}

}  // namespace qv
