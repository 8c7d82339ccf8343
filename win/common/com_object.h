#pragma once

#include <windows.h>
#include <unknwn.h>

#include <atomic>
#include <new>
#include <utility>

#include "win/shell/com_ptr.h"

namespace qv::win {

// A COM object with a real reference count: it lives on the heap and
// deletes itself with its last reference. Whoever is handed one may keep it
// for as long as it likes, as a drop target does with the objects of a drag
// after DoDragDrop has returned. Made only by MakeComObject. `Also` names
// the interfaces Interface derives from that callers may ask for besides
// IUnknown (ISequentialStream for an IStream).
template <typename Interface, typename... Also>
class TComObject : public Interface {
 public:
  TComObject(const TComObject&) = delete;
  TComObject& operator=(const TComObject&) = delete;

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** out) override {
    if (out == nullptr)
      return E_POINTER;
    if (riid == IID_IUnknown || riid == __uuidof(Interface) || ((riid == __uuidof(Also)) || ...)) {
      *out = static_cast<Interface*>(this);
      AddRef();
      return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
  ULONG STDMETHODCALLTYPE Release() override {
    const ULONG left = --references_;
    if (left == 0)
      delete this;
    return left;
  }

 protected:
  TComObject() = default;
  virtual ~TComObject() = default;

 private:
  std::atomic<ULONG> references_{1};
};

// A new Object holding the first reference; empty when memory ran out,
// since no exception may leave the window procedure that starts a drag.
template <typename Interface, typename Object, typename... Args>
ComPtr<Interface> MakeComObject(Args&&... args) {
  return ComPtr<Interface>(new (std::nothrow) Object(std::forward<Args>(args)...));
}

}  // namespace qv::win
