#pragma once

#include <windows.h>
#include <unknwn.h>

#include <utility>

namespace qv::win {

// Move-only owner of one COM interface pointer: Release exactly once.
template <typename T>
class ComPtr {
 public:
  ComPtr() = default;
  // Takes over a reference the caller already holds.
  explicit ComPtr(T* adopted) : p_(adopted) {}
  ComPtr(const ComPtr&) = delete;
  ComPtr& operator=(const ComPtr&) = delete;
  ComPtr(ComPtr&& other) noexcept : p_(std::exchange(other.p_, nullptr)) {}
  ComPtr& operator=(ComPtr&& other) noexcept {
    if (this != &other)
      reset(std::exchange(other.p_, nullptr));
    return *this;
  }
  ~ComPtr() { reset(); }

  T* get() const { return p_; }
  T* operator->() const { return p_; }
  T& operator*() const { return *p_; }
  explicit operator bool() const { return p_ != nullptr; }

  void reset(T* adopted = nullptr) {
    if (p_ != nullptr)
      p_->Release();
    p_ = adopted;
  }
  // For the out parameter of a creating call; drops what was held.
  T** put() {
    reset();
    return &p_;
  }
  void** put_void() { return reinterpret_cast<void**>(put()); }

  // Another interface of the same object; empty when it has none.
  template <typename U>
  ComPtr<U> As(REFIID iid = __uuidof(U)) const {
    ComPtr<U> other;
    if (p_ != nullptr)
      p_->QueryInterface(iid, other.put_void());
    return other;
  }

 private:
  T* p_ = nullptr;
};

// An in-process COM object; empty on failure.
template <typename T>
ComPtr<T> CreateInstance(REFCLSID clsid, REFIID iid = __uuidof(T)) {
  ComPtr<T> object;
  if (FAILED(::CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, iid, object.put_void())))
    object.reset();
  return object;
}

// COM for the calling thread while this object lives. A thread that already
// has COM keeps it (the extra initialisation is balanced); one that has it
// in the other threading model keeps its own, which serves just as well for
// in-process objects.
class ComApartment {
 public:
  explicit ComApartment(DWORD model = COINIT_APARTMENTTHREADED) {
    const HRESULT hr = ::CoInitializeEx(nullptr, model);
    initialised_ = SUCCEEDED(hr);
    usable_ = initialised_ || hr == RPC_E_CHANGED_MODE;
  }
  ~ComApartment() {
    if (initialised_)
      ::CoUninitialize();
  }
  ComApartment(const ComApartment&) = delete;
  ComApartment& operator=(const ComApartment&) = delete;

  bool Usable() const { return usable_; }

 private:
  bool initialised_ = false;
  bool usable_ = false;
};

}  // namespace qv::win
