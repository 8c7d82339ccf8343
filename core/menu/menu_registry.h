#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace qv {

class TXMenuItems;

// Every live list of the process, and the frees that wait for the end of an
// event. A click handler may clear or free the list whose window is still
// handling the click; what it lets go of is parked here until the event is over.
class MenuRegistry {
 public:
  MenuRegistry() = default;
  MenuRegistry(const MenuRegistry&) = delete;
  MenuRegistry& operator=(const MenuRegistry&) = delete;
  ~MenuRegistry();

  uint64_t Add(TXMenuItems& list);
  void Remove(uint64_t id);
  // Null once the list is gone; ids are never reused.
  TXMenuItems* Find(uint64_t id) const;
  std::vector<uint64_t> Ids() const;
  template <typename F>
  void ForEach(F&& f) const {
    for (const Entry& e : entries_) {
      f(*e.List);
    }
  }

  bool InEvent() const { return eventDepth_ > 0; }
  // Keeps `garbage` alive until the outermost event ends.
  void Park(std::shared_ptr<void> garbage);

 private:
  friend class MenuEventScope;
  struct Entry {
    uint64_t Id;
    TXMenuItems* List;
  };
  std::vector<Entry> entries_;
  uint64_t nextId_ = 1;
  int32_t eventDepth_ = 0;
  std::vector<std::shared_ptr<void>> parked_;
};

// Marks the handling of one window event; frees parked during it happen as
// the outermost scope ends.
class MenuEventScope {
 public:
  explicit MenuEventScope(MenuRegistry& registry) : registry_(registry) { ++registry_.eventDepth_; }
  MenuEventScope(const MenuEventScope&) = delete;
  MenuEventScope& operator=(const MenuEventScope&) = delete;
  ~MenuEventScope();

 private:
  MenuRegistry& registry_;
};

}  // namespace qv
