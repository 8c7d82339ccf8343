#pragma once

#include <windows.h>

#include <utility>

namespace qv::win {

// Move-only owner of one Windows handle. A copy would close the handle twice,
// so copying is deleted.
template <typename T, auto Close, auto Invalid>
class Unique {
 public:
  Unique() = default;
  explicit Unique(T value) : value_(value) {}
  Unique(const Unique&) = delete;
  Unique& operator=(const Unique&) = delete;
  Unique(Unique&& other) noexcept : value_(std::exchange(other.value_, Invalid())) {}
  Unique& operator=(Unique&& other) noexcept {
    if (this != &other)
      reset(std::exchange(other.value_, Invalid()));
    return *this;
  }
  ~Unique() { reset(); }

  T get() const { return value_; }
  explicit operator bool() const { return value_ != Invalid(); }
  T release() { return std::exchange(value_, Invalid()); }
  void reset(T value = Invalid()) {
    if (value_ != Invalid())
      Close(value_);
    value_ = value;
  }

 private:
  T value_ = Invalid();
};

namespace detail {
inline HANDLE NullHandle() {
  return nullptr;
}
inline HMODULE NullModule() {
  return nullptr;
}
inline HWND NullWindow() {
  return nullptr;
}
inline void CloseKernelHandle(HANDLE h) {
  ::CloseHandle(h);
}
inline void ReleaseLibrary(HMODULE m) {
  ::FreeLibrary(m);
}
inline void DestroyOwnedWindow(HWND w) {
  ::DestroyWindow(w);
}
inline HANDLE InvalidHandleValue() {
  return INVALID_HANDLE_VALUE;
}
inline void CloseChangeNotification(HANDLE h) {
  ::FindCloseChangeNotification(h);
}
inline void CloseFind(HANDLE h) {
  ::FindClose(h);
}
}  // namespace detail

using UniqueHandle = Unique<HANDLE, detail::CloseKernelHandle, detail::NullHandle>;
using UniqueModule = Unique<HMODULE, detail::ReleaseLibrary, detail::NullModule>;
using UniqueWindow = Unique<HWND, detail::DestroyOwnedWindow, detail::NullWindow>;
// FindFirstChangeNotificationW's handles: invalid is INVALID_HANDLE_VALUE,
// and they are closed with their own call.
using UniqueChangeHandle =
    Unique<HANDLE, detail::CloseChangeNotification, detail::InvalidHandleValue>;
// FindFirstFileW's search handles: the same, with FindClose.
using UniqueFindHandle = Unique<HANDLE, detail::CloseFind, detail::InvalidHandleValue>;

}  // namespace qv::win
