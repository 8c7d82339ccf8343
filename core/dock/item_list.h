#pragma once

#include <cstddef>
#include <cstdint>

#include "core/dock/dock_item.h"
#include "core/dock/launch_list.h"

namespace qv {

enum class ItemKind { Normal, Break };
enum class Placement { Before, After };

// Told when a docklet item goes, so the plug-in can drop that instance.
// It must not change the list.
class ItemListObserver {
 public:
  virtual ~ItemListObserver() = default;
  virtual void DockletInstanceFreed(int32_t dockletIndex, int32_t dockletId) = 0;
};

// Told of every item the list frees, just before it goes, on every path
// that frees one, so that nothing is left pointing into the item or the
// pictures it owns (the icon worker's pending thumbnails). It must not
// change the list.
class ItemFreeListener {
 public:
  virtual ~ItemFreeListener() = default;
  virtual void ItemFreeing(const TDock& item) = 0;
};

// The dock window's references to items; each is an item of the list or null.
struct ItemRefs {
  TDock* HoverItem = nullptr;
  TDock* PressedItem = nullptr;
  TDock* DragItem = nullptr;
  TDock* SlideItem = nullptr;
  TDock* AddingItem = nullptr;
  TDock* DeletingItem = nullptr;
  TDock* GrowItem = nullptr;
  TDock* MenuTarget = nullptr;
};

inline constexpr TDock* ItemRefs::*kItemRefMembers[] = {
    &ItemRefs::HoverItem,  &ItemRefs::PressedItem,  &ItemRefs::DragItem, &ItemRefs::SlideItem,
    &ItemRefs::AddingItem, &ItemRefs::DeletingItem, &ItemRefs::GrowItem, &ItemRefs::MenuTarget};

// The dock's items in left-to-right order, owning every record. Items passed
// in must belong to this list.
class TDockList {
 public:
  TDockList() = default;
  ~TDockList() { FreeAllItems(); }
  TDockList(const TDockList&) = delete;
  TDockList& operator=(const TDockList&) = delete;

  TDock* First() const { return first_; }
  TDock* Last() const;
  std::size_t Count() const;

  // Links a new item directly after `after`, or at the front when it is null.
  TDock* NewItem(TDock* after, ItemKind kind);
  TDock* AppendItem(ItemKind kind) { return NewItem(Last(), kind); }
  // Unlinks the item and frees it with everything it owns. Its bounce stops,
  // its plug-in instance is dropped, the free listener is told and no
  // reference in Refs is left on it.
  void FreeItem(TDock* item);
  // Frees every item without telling the plug-ins; bounces and Refs go too.
  // The free listener is told of each item.
  void FreeAllItems();
  // False, changing nothing, when either is null or they are the same item.
  bool MoveItem(TDock* item, TDock* target, Placement placement);

  void SetObserver(ItemListObserver* observer) { observer_ = observer; }
  // The listener must outlive the list or be replaced before it goes.
  void SetFreeListener(ItemFreeListener* listener) { freeListener_ = listener; }

  ItemRefs Refs;
  TLaunchList LaunchList;

 private:
  void LinkAfter(TDock* item, TDock* after);
  void Unlink(TDock* item);
  void DropDockletInstance(const TDock& item);
  void ForgetRefsTo(const TDock* item);

  TDock* first_ = nullptr;
  ItemListObserver* observer_ = nullptr;
  ItemFreeListener* freeListener_ = nullptr;
};

}  // namespace qv
