/*
 * Walks a list without changing it and reports the first rule it breaks as a short text. The links
 * are checked first, because the later walks rely on them to reach an end. The set of member items
 * is then built once, and the launch records and Refs are looked up in it.
 */
#include "core/dock/item_list_check.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <unordered_set>
#include <vector>

namespace qv {
namespace {

using ItemSet = std::unordered_set<const TDock*>;

// Back links that mirror the forward links also rule out cycles, so the walk
// below ends.
bool LinksConsistent(const TDockList& list) {
  if (list.First() != nullptr && list.First()->Prev != nullptr)
    return false;
  for (const TDock* item = list.First(); item != nullptr; item = item->Next) {
    if (item->Next != nullptr && item->Next->Prev != item)
      return false;
  }
  return true;
}

ItemSet ItemsOf(const TDockList& list) {
  ItemSet items;
  for (const TDock* item = list.First(); item != nullptr; item = item->Next)
    items.insert(item);
  return items;
}

bool LaunchRecordsMatch(const TDockList& list, const ItemSet& items) {
  ItemSet recorded;
  for (const TLaunchAnim& record : list.LaunchList) {
    // Membership is tested before Launching is read, so a record left over from a freed item is
    // reported without touching that item's memory.
    if (!items.contains(record.Item) || !record.Item->Launching)
      return false;
    if (!recorded.insert(record.Item).second)
      return false;
  }
  // The loop showed that each record has its own flagged item; equal counts show the reverse, that
  // no item is flagged without a record. Two flagged items with one record compare 2 to 1 and
  // fail.
  return std::ranges::count_if(items, [](const TDock* item) { return item->Launching; }) ==
         static_cast<std::ptrdiff_t>(recorded.size());
}

bool DockletIdsDense(const TDockList& list) {
  std::map<int32_t, std::vector<int32_t>> idsByPlugin;
  for (const TDock* item = list.First(); item != nullptr; item = item->Next) {
    if (item->DockletIndex >= 0)
      idsByPlugin[item->DockletIndex].push_back(item->DockletID);
  }
  for (auto& [plugin, ids] : idsByPlugin) {
    std::ranges::sort(ids);
    for (std::size_t i = 0; i < ids.size(); ++i) {
      // Sorted ids without gaps or duplicates equal their positions: 1, 0, 2 passes, while 0, 2
      // and 0, 0 both fail at i = 1.
      if (ids[i] != static_cast<int32_t>(i))
        return false;
    }
  }
  return true;
}

bool ItemsWellFormed(const TDockList& list) {
  for (const TDock* item = list.First(); item != nullptr; item = item->Next) {
    if (!item->DisplayImage || !item->ReflectionImage)
      return false;
    if (!item->IsStack && !item->StackItems.empty())
      return false;
  }
  return true;
}

bool RefsInList(const TDockList& list, const ItemSet& items) {
  return std::ranges::all_of(kItemRefMembers, [&](TDock* ItemRefs::*ref) {
    // Only the address is compared, so even a dangling reference can be checked.
    return list.Refs.*ref == nullptr || items.contains(list.Refs.*ref);
  });
}

}  // namespace

std::string_view FirstBrokenInvariant(const TDockList& list) {
  if (!LinksConsistent(list))
    return "links disagree";
  const ItemSet items = ItemsOf(list);
  if (!LaunchRecordsMatch(list, items))
    return "Launching disagrees with the launch records";
  if (!DockletIdsDense(list))
    return "docklet instance numbers have gaps";
  if (!ItemsWellFormed(list))
    return "an item lacks its pictures or has stray stack entries";
  if (!RefsInList(list, items))
    return "a reference points outside the list";
  return {};
}

}  // namespace qv
