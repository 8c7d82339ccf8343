/*
 * Adds and removes bounce records together with the item's Launching flag, which
 * StartLaunchFeedback reads to refuse a second record for the same item.
 */
#include "core/dock/launch_list.h"

namespace qv {

bool TLaunchList::StartLaunchFeedback(TDock& item) {
  if (item.Launching)
    return false;
  item.Launching = true;
  records_.push_back(TLaunchAnim{&item, 0, 0, 0});
  return true;
}

void TLaunchList::StopLaunchFeedback(TDock& item) {
  records_.remove_if([&item](const TLaunchAnim& record) { return record.Item == &item; });
  item.Launching = false;
}

TLaunchAnim* TLaunchList::Find(const TDock& item) {
  for (TLaunchAnim& record : records_) {
    if (record.Item == &item)
      return &record;
  }
  return nullptr;
}

void TLaunchList::Clear() {
  // The records are the only way to the flagged items here, so flags are reset before erasing.
  for (TLaunchAnim& record : records_)
    record.Item->Launching = false;
  records_.clear();
}

}  // namespace qv
