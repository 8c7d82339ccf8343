// The host functions a plug-in calls through its table. Each is a plain
// function with the table's calling convention; "self" is the plug-in's
// host object. No exception may reach the plug-in: a call that fails gives
// the zero value.
#include "win/docklets/docklet_host_calls.h"

#include <exception>
#include <optional>
#include <string>

#include "win/docklets/docklet_host.h"
#include "win/docklets/plugin_strings.h"

namespace qv::win {
namespace {

// The self word is the TXData pointer that FillHostFunctions put beside each function. It is cast
// back unchecked, so a plug-in must pass it on unchanged.
TXData& Host(void* self) {
  return *static_cast<TXData*>(self);
}

// The body has to return a value, so the host functions that return void use int and a dummy 0.
template <typename Result, typename Body>
Result Guarded(Result fallback, Body body) {
  try {
    return body();
  } catch (...) {
    return fallback;
  }
}

// The instance's ID, for the store; nullopt outside the list.
std::optional<uint32_t> IdAt(TXData& host, int32_t position) {
  // At gives null for a position outside the list, which becomes nullopt here.
  const TXDataItem* instance = host.Instances.At(position);
  return instance != nullptr ? std::optional<uint32_t>(instance->ID) : std::nullopt;
}

// A store call for an instance and a key; the fallback when either is bad.
template <typename Result, typename Body>
Result WithKey(void* self, int32_t position, QvdString key, Result fallback, Body body) {
  // The fallback is returned in three cases: the position names no instance, the key could not be
  // copied, or something threw. The lambda's return type is spelled out because its two return
  // statements may have different types.
  return Guarded(fallback, [&]() -> Result {
    TXData& host = Host(self);
    const std::optional<uint32_t> id = IdAt(host, position);
    const std::optional<std::string> name = CopyPluginString(key);
    if (!id || !name)
      return fallback;
    // Reads and writes both convert the key here, so a value is looked up under the same UTF-8 key
    // it was stored under.
    return body(host, *id, AnsiToUtf8(*name));
  });
}

// A write that stored something tells the dock, which saves soon after.
QvdBool Stored(TXData& host, bool stored) {
  // The handler is tested first because calling an empty std::function throws; Guarded would then
  // report 0 for a value that had in fact been stored.
  if (stored && host.Services.OnValueStored)
    host.Services.OnValueStored();
  return stored ? 1 : 0;
}

// Gives the plug-in exactly 1 or 0.
QvdBool Bool(bool value) {
  return value ? 1 : 0;
}

}  // namespace
}  // namespace qv::win

using qv::win::AnsiToUtf8;
using qv::win::CopyPluginString;
using qv::win::CopyPluginWideString;
using qv::win::Guarded;
using qv::win::Host;
using qv::win::TXData;
using qv::win::Utf8ToAnsi;
using qv::win::WithKey;

extern "C" {

QvdBool QVD_CALL QvdHost_SetName(void* self, QvdString name) {
  return Guarded<QvdBool>(0, [&] {
    // A name that cannot be copied leaves the earlier one in place. TDockPlugins::FindByName
    // compares against this UTF-8 text.
    if (const std::optional<std::string> copied = CopyPluginString(name))
      Host(self).Name = AnsiToUtf8(*copied);
    return QvdBool{1};
  });
}

void QVD_CALL QvdHost_GetName(QvdString* result, void* self) {
  // The conversion yields a temporary, so the plug-in's string has to rest on what Strings keeps;
  // ~TDockPlugins drops that only after the library is unloaded.
  Guarded<int>(0, [&] {
    *result = Host(self).Strings.Issue(Utf8ToAnsi(Host(self).Name));
    return 0;
  });
}

QvdBool QVD_CALL QvdHost_SetInstanceCaption(void* self, int32_t position, QvdWideString caption) {
  return Guarded<QvdBool>(0, [&] {
    qv::TXDataItem* instance = Host(self).Instances.At(position);
    if (instance == nullptr)
      return QvdBool{0};
    // Unlike CopyPluginString, the wide copy returns plain text and no optional, so there is no
    // failure to test for here.
    instance->Caption = CopyPluginWideString(caption);
    return QvdBool{1};
  });
}

void QVD_CALL QvdHost_GetInstanceCaption(QvdWideString* result, void* self, int32_t position) {
  Guarded<int>(0, [&] {
    const qv::TXDataItem* instance = Host(self).Instances.At(position);
    // An unknown position stores empty text, so the result is written in both cases.
    Host(self).Strings.Store(result, instance != nullptr ? instance->Caption : std::string());
    return 0;
  });
}

int32_t QVD_CALL QvdHost_GetInstanceID(void* self, int32_t position) {
  return Guarded<int32_t>(0, [&] {
    const qv::TXDataItem* instance = Host(self).Instances.At(position);
    // The unsigned ID is handed over bit for bit: 0xFFFFFFFF would arrive as -1, so a negative
    // number is still an ID. 0 stands for no instance.
    return instance != nullptr ? static_cast<int32_t>(instance->ID) : 0;
  });
}

QvdBool QVD_CALL QvdHost_SetBounceOnClick(void* self, QvdBool value) {
  // Whatever is not zero counts as true, so a plug-in that sets 5 reads back 1. A plain assignment
  // cannot throw, hence no Guarded.
  Host(self).BounceOnClick = value != 0;
  return 1;
}

QvdBool QVD_CALL QvdHost_GetBounceOnClick(void* self) {
  return qv::win::Bool(Host(self).BounceOnClick);
}

QvdBool QVD_CALL QvdHost_SetAcceptsDrops(void* self, QvdBool value) {
  Host(self).AcceptsDrops = value != 0;
  return 1;
}

QvdBool QVD_CALL QvdHost_GetAcceptsDrops(void* self) {
  return qv::win::Bool(Host(self).AcceptsDrops);
}

int32_t QVD_CALL QvdHost_GetDockLeft(void* self) {
  return Host(self).DockLeft;
}

int32_t QVD_CALL QvdHost_GetDockTop(void* self) {
  return Host(self).DockTop;
}

void QVD_CALL QvdHost_GetItemRect(QvdRect* result, void* self, int32_t position) {
  Guarded<int>(0, [&] {
    *result = QvdRect{};
    // The handler fills a local rectangle that is copied only on success, so a missing instance, a
    // detached dock or an exception leaves the zeros written above. The four numbers are edges,
    // not a size: a square of 48 at (100, 20) arrives as 100, 20, 148, 68.
    RECT rect{};
    if (Host(self).ItemRect(position, rect))
      *result = QvdRect{rect.left, rect.top, rect.right, rect.bottom};
    return 0;
  });
}

int32_t QVD_CALL QvdHost_GetInstanceCount(void* self) {
  // Valid positions run from 0 to this count less one, and they shift down when an earlier
  // instance is removed.
  return Host(self).Instances.Count();
}

QvdBool QVD_CALL QvdHost_WriteInteger(void* self, int32_t position, QvdString key, int32_t value) {
  return WithKey<QvdBool>(self, position, key, 0,
                          [&](TXData& h, uint32_t id, const std::string& k) {
                            // The store is called first and its answer decides whether the dock is
                            // told. WithKey runs the body before it returns, so capturing the
                            // value by reference is enough.
                            return qv::win::Stored(h, h.Services.Store.WriteInteger(id, k, value));
                          });
}

QvdBool QVD_CALL QvdHost_WriteCardinal(void* self, int32_t position, QvdString key,
                                       uint32_t value) {
  return WithKey<QvdBool>(self, position, key, 0,
                          [&](TXData& h, uint32_t id, const std::string& k) {
                            return qv::win::Stored(h, h.Services.Store.WriteCardinal(id, k, value));
                          });
}

QvdBool QVD_CALL QvdHost_WriteFloat(void* self, int32_t position, QvdString key, double value) {
  return WithKey<QvdBool>(
      self, position, key, 0, [&](TXData& h, uint32_t id, const std::string& k) {
        return qv::win::Bool(
            h.Services.Store.WriteFloat(id, k, value, h.Services.DecimalSeparator));
      });
}

QvdBool QVD_CALL QvdHost_WriteBool(void* self, int32_t position, QvdString key, QvdBool value) {
  return WithKey<QvdBool>(
      self, position, key, 0, [&](TXData& h, uint32_t id, const std::string& k) {
        // The value is reduced to true or false before it is stored, so ReadBool cannot give back
        // the plug-in's original number.
        return qv::win::Stored(h, h.Services.Store.WriteBool(id, k, value != 0));
      });
}

QvdBool QVD_CALL QvdHost_WriteString(void* self, int32_t position, QvdString key, QvdString value) {
  return WithKey<QvdBool>(
      self, position, key, 0, [&](TXData& h, uint32_t id, const std::string& k) {
        const std::optional<std::string> text = CopyPluginString(value);
        // Text that could not be copied stops the expression before the store is called: the old
        // value stays and the plug-in gets 0.
        return qv::win::Stored(h, text && h.Services.Store.WriteString(id, k, AnsiToUtf8(*text)));
      });
}

QvdBool QVD_CALL QvdHost_WriteWideString(void* self, int32_t position, QvdString key,
                                         QvdWideString value) {
  return WithKey<QvdBool>(
      self, position, key, 0, [&](TXData& h, uint32_t id, const std::string& k) {
        // Wide and narrow strings go through the same WriteString of the store, so a value written
        // by one kind of call can be read by the other.
        return qv::win::Stored(h, h.Services.Store.WriteString(id, k, CopyPluginWideString(value)));
      });
}

int32_t QVD_CALL QvdHost_ReadInteger(void* self, int32_t position, QvdString key) {
  return WithKey<int32_t>(self, position, key, 0,
                          [&](TXData& h, uint32_t id, const std::string& k) {
                            // The store's default equals the fallback of WithKey, so the plug-in
                            // cannot tell a value that was never stored from a bad position or a
                            // stored 0.
                            return h.Services.Store.ReadInteger(id, k, 0);
                          });
}

uint32_t QVD_CALL QvdHost_ReadCardinal(void* self, int32_t position, QvdString key) {
  return WithKey<uint32_t>(self, position, key, 0u,
                           [&](TXData& h, uint32_t id, const std::string& k) {
                             return h.Services.Store.ReadCardinal(id, k, 0);
                           });
}

double QVD_CALL QvdHost_ReadFloat(void* self, int32_t position, QvdString key) {
  return WithKey<double>(
      self, position, key, 0.0, [&](TXData& h, uint32_t id, const std::string& k) {
        // The separator has to be the one WriteFloat passes, or the stored text would not be read
        // back as the same number.
        return h.Services.Store.ReadFloat(id, k, 0.0, h.Services.DecimalSeparator);
      });
}

QvdBool QVD_CALL QvdHost_ReadBool(void* self, int32_t position, QvdString key) {
  return WithKey<QvdBool>(self, position, key, 0,
                          [&](TXData& h, uint32_t id, const std::string& k) {
                            return qv::win::Bool(h.Services.Store.ReadBool(id, k, false));
                          });
}

void QVD_CALL QvdHost_ReadString(QvdString* result, void* self, int32_t position, QvdString key) {
  *result = WithKey<QvdString>(
      self, position, key, Host(self).Strings.Issue({}),
      [&](TXData& h, uint32_t id, const std::string& k) {
        // Characters missing from the ANSI code page cannot survive this conversion;
        // QvdHost_ReadWideString does not go through it.
        return h.Strings.Issue(Utf8ToAnsi(h.Services.Store.ReadString(id, k, "")));
      });
}

void QVD_CALL QvdHost_ReadWideString(QvdWideString* result, void* self, int32_t position,
                                     QvdString key) {
  // The read has its own guard, separate from the one below. If it fails, the text is empty and
  // the result is still written.
  const std::string text = WithKey<std::string>(self, position, key, std::string(),
                                                [&](TXData& h, uint32_t id, const std::string& k) {
                                                  return h.Services.Store.ReadString(id, k, "");
                                                });
  Guarded<int>(0, [&] {
    Host(self).Strings.Store(result, text);
    return 0;
  });
}

QvdBool QVD_CALL QvdHost_Redraw(void* self, int32_t position) {
  // Gives 0 when no instance has the position, and also once DetachDock has dropped the handler.
  return Guarded<QvdBool>(0, [&] { return qv::win::Bool(Host(self).Redraw(position)); });
}

}  // extern "C"

namespace qv::win {

// Runs in the constructor of TXData, whose address goes into each slot filled here. Entry points
// such as OnCreateInstance are left untouched, which is why TXData tests them for null before
// calling.
void FillHostFunctions(QvdDocklet& table, TXData* host) {
// One name serves for both the slot and the function: QVD_FILL(Redraw) sets table.Redraw.Code to
// QvdHost_Redraw. A new host function needs a slot and a QvdHost_ function of matching names and a
// line below. No cast is used, so a signature that differs from the slot's does not compile.
#define QVD_FILL(Name)               \
  table.Name.Code = &QvdHost_##Name; \
  table.Name.Self = host;
  QVD_FILL(SetName)
  QVD_FILL(GetName)
  QVD_FILL(SetInstanceCaption)
  QVD_FILL(GetInstanceCaption)
  QVD_FILL(GetInstanceID)
  QVD_FILL(SetBounceOnClick)
  QVD_FILL(GetBounceOnClick)
  QVD_FILL(SetAcceptsDrops)
  QVD_FILL(GetAcceptsDrops)
  QVD_FILL(GetDockLeft)
  QVD_FILL(GetDockTop)
  QVD_FILL(GetItemRect)
  QVD_FILL(GetInstanceCount)
  QVD_FILL(WriteInteger)
  QVD_FILL(WriteCardinal)
  QVD_FILL(WriteFloat)
  QVD_FILL(WriteBool)
  QVD_FILL(WriteString)
  QVD_FILL(WriteWideString)
  QVD_FILL(ReadInteger)
  QVD_FILL(ReadCardinal)
  QVD_FILL(ReadFloat)
  QVD_FILL(ReadBool)
  QVD_FILL(ReadString)
  QVD_FILL(ReadWideString)
  QVD_FILL(Redraw)
#undef QVD_FILL
}

}  // namespace qv::win
