/*
 * Keeps one plug-in's list of instances in step with the IDs claimed for them and with the
 * plug-in's own callbacks, and passes rectangle and redraw requests on to the dock's handlers.
 * Adding claims an ID before the plug-in hears of the instance; removing tells the plug-in before
 * the ID and the entry go.
 */
#include "win/docklets/docklet_host.h"

#include "win/docklets/docklet_host_calls.h"

namespace qv::win {

TXData::TXData(int32_t pluginIndex, DockletHostServices& services, TIssuedStrings& strings)
    : PluginIndex(pluginIndex), Services(services), Strings(strings) {
  FillHostFunctions(table_, this);
}

TXData::~TXData() {
  for (int32_t position = 0; position < Instances.Count(); ++position)
    Services.Ids.Release(Instances.At(position)->ID);
}

void TXData::RemoveAllInstances() {
  // Removing the last one leaves the other positions as they were.
  while (Instances.Count() > 0)
    RemoveInstance(Instances.Count() - 1);
}

void TXData::DetachDock() {
  // Waits out a handler call running on another thread, so none is still inside the dock once the
  // handlers are gone.
  const std::lock_guard lock(handlersLock_);
  OnGetItemRect = nullptr;
  OnRedraw = nullptr;
}

bool TXData::ItemRect(int32_t position, RECT& rect) {
  const std::lock_guard lock(handlersLock_);
  return Instances.At(position) != nullptr && OnGetItemRect &&
         OnGetItemRect(PluginIndex, position, rect);
}

bool TXData::Redraw(int32_t position) {
  const std::lock_guard lock(handlersLock_);
  return Instances.At(position) != nullptr && OnRedraw && OnRedraw(PluginIndex, position);
}

int32_t TXData::AddInstance(uint32_t storedId) {
  const uint32_t id = Services.Ids.Claim(storedId);
  // Values are kept by ID alone: an instance that had to give up its
  // stored ID keeps what was stored under it.
  if (storedId != 0 && id != storedId)
    Services.Store.CopyInstance(storedId, id);
  const int32_t position = Instances.Add(id);
  if (table_.OnCreateInstance != nullptr)
    table_.OnCreateInstance(position);
  return position;
}

void TXData::RemoveInstance(int32_t position) {
  const TXDataItem* instance = Instances.At(position);
  if (instance == nullptr)
    return;
  // Release needs the ID after the callback. The entry goes last, so the position still names this
  // instance inside OnDestroyInstance.
  const uint32_t id = instance->ID;
  if (table_.OnDestroyInstance != nullptr)
    table_.OnDestroyInstance(position);
  Services.Ids.Release(id);
  Instances.Remove(position);
}

}  // namespace qv::win
