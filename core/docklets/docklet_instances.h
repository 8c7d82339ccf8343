#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

namespace qv {

// IDs of docklet instances. The data store keeps values by ID alone, so an
// ID is unique across the instances of every plug-in, and 0 is never one:
// stored, it means "new".
class TInstanceIds {
 public:
  static constexpr uint32_t kFirst = 1;
  static constexpr uint32_t kLast = 65534;

  // Any 32-bit value each call; it is reduced into the range here.
  using Random = std::function<uint32_t()>;
  explicit TInstanceIds(Random random);

  // A new ID no instance has; 0 only when every ID is taken.
  uint32_t Draw();
  // A stored ID, kept when it is in the range and free; otherwise a new one.
  uint32_t Claim(uint32_t stored);
  void Release(uint32_t id);
  bool Taken(uint32_t id) const { return taken_.contains(id); }

 private:
  Random random_;
  std::unordered_set<uint32_t> taken_;
};

// One docklet instance: its hover caption and its ID.
struct TXDataItem {
  std::string Caption;  // UTF-8
  uint32_t ID = 0;
};

// One plug-in's instances in creation order. An instance's position is its
// index here, which plug-ins pass as a signed 32-bit number; positions
// outside the list find nothing.
class TDockletInstances {
 public:
  // The new instance's position.
  int32_t Add(uint32_t id);
  bool Remove(int32_t position);
  TXDataItem* At(int32_t position);
  const TXDataItem* At(int32_t position) const;
  int32_t Count() const { return static_cast<int32_t>(items_.size()); }

 private:
  std::vector<TXDataItem> items_;
};

}  // namespace qv
