#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "core/dock/item_list.h"

namespace qv {
class TSkinLoader;
}

namespace qv::win {

enum class TrashContents { Empty, Full };

// Asks the shell about the recycle bins of all drives. A failing query
// counts as empty.
TrashContents QueryRecycleBin();

enum class TrashChange { None, BecameFull, BecameEmpty };

struct TrashUpdate {
  TrashChange Change = TrashChange::None;
  // The Trash items that got the new picture; each needs PrepareItem with
  // draw, then the caption is redrawn and the icons committed.
  std::vector<TDock*> Items;
};

// Whether any item of `items` is the Trash. Only then is the recycle bin
// worth watching: each timer wake costs an idle dock more than the query.
bool HoldsTrashItem(const TDockList& items);

// Watches the recycle bin for the Trash items' full and empty pictures. The
// dock window calls Tick from its TrashCheck timer (every 500 ms) while
// it holds a Trash item.
class TTrashMonitor {
 public:
  using Query = std::function<TrashContents()>;

  explicit TTrashMonitor(Query query = QueryRecycleBin) : query_(std::move(query)) {}

  // Asks the recycle bin; on a change from what the last change reported,
  // gives every Trash item of `items` a copy of the skin's matching picture
  // and plays the Trash sound.
  TrashUpdate Tick(TDockList& items, const TSkinLoader& skins);

  // After a Trash item was added with the empty picture: the next tick then
  // reports a full bin again.
  void ForgetContents() { full_ = false; }

  // The dock menu offers to empty the Trash while this holds.
  bool TrashFull() const { return full_; }

 private:
  Query query_;
  // Starts empty, so the first tick after start-up announces a full bin.
  bool full_ = false;
};

}  // namespace qv::win
