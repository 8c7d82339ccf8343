#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>

#include "core/docklets/docklet_instances.h"
#include "core/docklets/docklets_data.h"
#include "sdk/qvdocklet.h"
#include "win/docklets/plugin_strings.h"

namespace qv::win {

// What every plug-in's host object reaches beyond its own plug-in.
struct DockletHostServices {
  TXDockletsData& Store;
  TInstanceIds& Ids;
  std::string DecimalSeparator;  // the system's, for stored floats
  // After a value was stored; called on the plug-in's thread.
  std::function<void()> OnValueStored;
};

// One plug-in's host object: its instances, its flags and the table of host
// functions and entry points whose address X_Initialization gets. The
// table lives inside this object, so the object never moves.
class TXData {
 public:
  TXData(int32_t pluginIndex, DockletHostServices& services, TIssuedStrings& strings);
  // Calls nothing in the plug-in, which may be unloaded by then.
  ~TXData();
  TXData(const TXData&) = delete;
  TXData& operator=(const TXData&) = delete;

  QvdDocklet* Table() { return &table_; }
  const QvdDocklet& Entries() const { return table_; }

  // Appends an instance with the stored ID (0: a new one; one that another
  // instance has: a new one that starts with copies of its values) and
  // tells the plug-in. The new position.
  int32_t AddInstance(uint32_t storedId);
  // Tells the plug-in, then removes the instance; later ones move down.
  void RemoveInstance(int32_t position);
  // Every instance, last first.
  void RemoveAllInstances();
  // Before the plug-in is finalised: from then on GetItemRect gives zeros
  // and Redraw false, whatever thread asks.
  void DetachDock();
  bool ItemRect(int32_t position, RECT& rect);
  bool Redraw(int32_t position);

  const int32_t PluginIndex;
  std::string Name;  // UTF-8
  bool BounceOnClick = false;
  bool AcceptsDrops = false;
  int32_t DockLeft = 0;
  int32_t DockTop = 0;
  // Set by the dock once the plug-ins are loaded. GetItemRect: the item's
  // square, false when no item is that instance. Redraw: may come from any
  // thread; false when nothing was redrawn.
  std::function<bool(int32_t plugin, int32_t position, RECT& rect)> OnGetItemRect;
  std::function<bool(int32_t plugin, int32_t position)> OnRedraw;

  TDockletInstances Instances;
  DockletHostServices& Services;
  TIssuedStrings& Strings;

 private:
  // The dock's two handlers may be called from the plug-in's threads.
  std::recursive_mutex handlersLock_;
  QvdDocklet table_{};
};

}  // namespace qv::win
