#pragma once

#include <cstdint>

#include "core/dock/dock_item.h"
#include "core/dock/dock_state.h"
#include "core/dock/item_list.h"
#include "core/dock/layout_input.h"

namespace qv {

inline constexpr int32_t kAddedTimerMs = 20;     // slot opening
inline constexpr int32_t kDeletingTimerMs = 20;  // slot closing
inline constexpr int32_t kGrowTimerMs = 40;      // new icon growing in
inline constexpr int32_t kSlotStep = 8;
inline constexpr int32_t kGrowSteps = 5;

// The width a slot opens to, or closes from: the skin's separator width for
// a separator, otherwise the item's size plus the border.
int32_t SlotTarget(const TDock& item, const LayoutInput& input);

// One tick of the opening slot, in the order the dock window carries it out.
struct SlotOpening {
  bool StopTimer = false;
  TDock* PrepareWithoutDraw = nullptr;  // rebuild this item's picture, no draw
  bool StartGrowTimer = false;          // start the grow timer
  bool RelayoutRepaint = false;         // relayout without rebuild, with repaint
};

struct SlotClosing {
  bool StopTimer = false;
  bool RelayoutRepaint = false;  // relayout without rebuild, with repaint
  bool SaveItems = false;        // the item is gone from the list
};

struct IconGrowing {
  bool StopTimer = false;
  // PrepareItem with draw, then DrawCaption and CommitIcons; none: nothing.
  TDock* PrepareAndDraw = nullptr;
};

// A slot opening for a new item, the new icon growing in, and a slot
// closing for a removed item. The window's renderer reads the progress from
// the dock state and the item references.
class SlotAnimation {
 public:
  SlotAnimation(TDockList& items, DockState& state) : items_(items), state_(state) {}

  SlotOpening TickOpening(const LayoutInput& input);
  SlotClosing TickClosing();
  IconGrowing TickGrowing();

 private:
  SlotOpening FinishOpening(int32_t target);

  TDockList& items_;
  DockState& state_;
};

}  // namespace qv
