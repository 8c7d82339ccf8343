#pragma once

#include "core/dock/dock_item.h"
#include "core/dock/item_kind.h"

// What an item's kind and state mean for the way it is drawn.
namespace qv::win {

inline bool IsStackItem(const TDock& item) {
  return KindOf(item) == DockItemKind::Stack;
}

inline bool IsDockletItem(const TDock& item) {
  return KindOf(item) == DockItemKind::Docklet;
}

// A closed stack with entries shows them piled, in a picture 10 rows taller
// than an icon.
inline bool ShowsPile(const TDock& item) {
  return IsStackItem(item) && !item.StackOpen && !item.StackItems.empty();
}

inline constexpr int kPileRise = 10;

}  // namespace qv::win
