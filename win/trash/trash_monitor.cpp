/*
 * Turns repeated polls of the recycle bin into single change reports. A tick whose answer matches
 * the remembered state returns an empty update; otherwise it stores the new state, gives the Trash
 * items their picture, plays the sound and hands those items back for redrawing.
 */
#include "win/trash/trash_monitor.h"

#include <windows.h>
#include <shellapi.h>

#include "core/dock/shell_place_paths.h"
#include "win/launch/launch_sounds.h"
#include "win/skins/skin_loader.h"
#include "win/graphics/bitmap_copy.h"

namespace qv::win {
namespace {

constexpr int kTrashIndex = 1;

bool IsTrash(const TDock& item) {
  return SpecialItemIndex(item.Cmd) == kTrashIndex;
}

std::vector<TDock*> ShowTrashPicture(TDockList& items, const TSkinLoader& skins,
                                     SkinElement picture) {
  // These point at the list's own items, so use them before the list changes.
  std::vector<TDock*> changed;
  for (TDock* item = items.First(); item != nullptr; item = item->Next) {
    if (!IsTrash(*item))
      continue;
    item->Image = CopyOfBitmap(skins.GetImage(picture));
    changed.push_back(item);
  }
  return changed;
}

}  // namespace

bool HoldsTrashItem(const TDockList& items) {
  for (const TDock* item = items.First(); item != nullptr; item = item->Next) {
    if (IsTrash(*item))
      return true;
  }
  return false;
}

TrashContents QueryRecycleBin() {
  SHQUERYRBINFO info{};
  // The shell tells the structure's version by its size, so this is set before the call.
  info.cbSize = sizeof info;
  const HRESULT result = ::SHQueryRecycleBinW(nullptr, &info);
  return SUCCEEDED(result) && info.i64NumItems > 0 ? TrashContents::Full : TrashContents::Empty;
}

TrashUpdate TTrashMonitor::Tick(TDockList& items, const TSkinLoader& skins) {
  const bool full = query_() == TrashContents::Full;
  // From false, 3 deleted items report BecameFull, growing to 5 reports nothing, and 0 then
  // reports BecameEmpty.
  if (full == full_)
    return {};
  full_ = full;
  const SkinElement picture = full ? SkinElement::RecyclerFull : SkinElement::Recycler;
  TrashUpdate update{full ? TrashChange::BecameFull : TrashChange::BecameEmpty,
                     ShowTrashPicture(items, skins, picture)};
  PlayLaunchSound(full ? LaunchSound::OnFullTrash : LaunchSound::OnEmptyTrash);
  return update;
}

}  // namespace qv::win
