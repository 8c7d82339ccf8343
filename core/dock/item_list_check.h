#pragma once

#include <string_view>

#include "core/dock/item_list.h"

namespace qv {

// Names the first rule of the item model that the list breaks, or returns
// an empty text when all hold. Meant for tests and debug checks.
std::string_view FirstBrokenInvariant(const TDockList& list);

inline bool CheckInvariants(const TDockList& list) {
  return FirstBrokenInvariant(list).empty();
}

}  // namespace qv
