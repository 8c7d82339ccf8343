/*
 * Ties a C++ object to one window. CreateHandle passes the object through CreateWindowExW,
 * Procedure stores it in the window's user data at WM_NCCREATE, and from then on messages go to
 * the virtual HandleMessage. Messages outside the span from WM_NCCREATE to WM_NCDESTROY get the
 * default handling.
 */
#include "win/common/window_base.h"

namespace qv::win {

TWindowBase::~TWindowBase() {
  // The object is going; messages sent while the window is destroyed must
  // not reach it any more.
  if (window_)
    ::SetWindowLongPtrW(window_.get(), GWLP_USERDATA, 0);
}

void TWindowBase::RegisterClassOnce(const wchar_t* className) {
  WNDCLASSEXW existing{};
  existing.cbSize = sizeof existing;
  HINSTANCE instance = ::GetModuleHandleW(nullptr);
  // A second window of the same class finds it registered already; registering it again would
  // fail.
  if (::GetClassInfoExW(instance, className, &existing))
    return;
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = Procedure;
  wc.hInstance = instance;
  wc.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
  wc.lpszClassName = className;
  ::RegisterClassExW(&wc);
}

bool TWindowBase::CreateHandle(const CreateParams& p) {
  RegisterClassOnce(p.className);
  HWND window =
      ::CreateWindowExW(p.exStyle, p.className, p.caption, p.style, p.bounds.left, p.bounds.top,
                        p.bounds.right - p.bounds.left, p.bounds.bottom - p.bounds.top, p.owner,
                        nullptr, ::GetModuleHandleW(nullptr), this);
  // WM_NCCREATE has already taken ownership of the handle.
  return window != nullptr;
}

LRESULT TWindowBase::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  return Default(message, wParam, lParam);
}

LRESULT TWindowBase::Default(UINT message, WPARAM wParam, LPARAM lParam) {
  return ::DefWindowProcW(window_.get(), message, wParam, lParam);
}

LRESULT CALLBACK TWindowBase::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
    auto* self = static_cast<TWindowBase*>(create->lpCreateParams);
    // Taken before any handler runs, so Handle() and Default already work during WM_NCCREATE.
    self->window_.reset(window);
    ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<TWindowBase*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
  if (self == nullptr)
    return ::DefWindowProcW(window, message, wParam, lParam);
  LRESULT result = 0;
  try {
    // The handler must not delete the object: self is used again below at WM_NCDESTROY.
    result = self->HandleMessage(message, wParam, lParam);
  } catch (...) {
    result = ::DefWindowProcW(window, message, wParam, lParam);
  }
  if (message == WM_NCDESTROY) {
    ::SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    // Windows is already destroying the window, so ownership is given up without a second
    // DestroyWindow.
    self->window_.release();
  }
  return result;
}

}  // namespace qv::win
