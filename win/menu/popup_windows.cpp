/*
 * Registers the popup window class, owns the hidden owner window and keeps the list of popup
 * windows. The window procedure finds its target in the window's user data and forwards messages
 * there. List windows enter and leave the list through Register and Unregister, and report showing
 * and hiding through VisibilityChanged, which takes or frees the Escape hot key. The free
 * functions at the end reach the instance through one process-wide pointer and do nothing, or
 * answer false, without it.
 */
#include "win/menu/popup_windows.h"

#include <algorithm>

namespace qv::win {
namespace {

TPopupWindows* current = nullptr;

LRESULT CALLBACK PopupProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // The target is stored with the first message that carries the creation data; a message before
  // that finds null and gets default handling.
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* target = reinterpret_cast<TPopupMessageTarget*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
  if (target == nullptr)
    return ::DefWindowProcW(window, message, wParam, lParam);
  // An exception must not leave a window procedure, since its caller is system code.
  try {
    return target->OnMessage(window, message, wParam, lParam);
  } catch (...) {
    return ::DefWindowProcW(window, message, wParam, lParam);
  }
}

bool RegisterPopupClass() {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.style = CS_HREDRAW | CS_VREDRAW;
  wc.lpfnWndProc = PopupProcedure;
  wc.hInstance = ::GetModuleHandleW(nullptr);
  wc.lpszClassName = TPopupWindows::kClassName;
  return ::RegisterClassExW(&wc) != 0;
}

}  // namespace

TPopupWindows::TPopupWindows(TDockSounds& sounds) : sounds_(sounds) {
  classRegistered_ = RegisterPopupClass();
  // Converted before it becomes a void pointer, because the window procedure casts back to exactly
  // this type and the two bases can have different addresses. Messages already arrive during
  // creation, while owner_ is still null.
  TPopupMessageTarget* target = this;
  owner_.reset(::CreateWindowExW(WS_EX_TOOLWINDOW, kClassName, L"", WS_POPUP, 0, 0, 0, 0, nullptr,
                                 nullptr, ::GetModuleHandleW(nullptr), target));
  current = this;
}

TPopupWindows::~TPopupWindows() {
  if (current == this)
    current = nullptr;
  // The hot key belongs to the owner window, so it is given up while that window still exists.
  if (escapeTaken_)
    ::UnregisterHotKey(owner_.get(), kEscapeHotKey);
  // With the pointer cleared, messages sent during destruction get default handling and don't
  // reach this half-destroyed object. The class can be unregistered only after its windows are
  // gone.
  if (owner_) {
    ::SetWindowLongPtrW(owner_.get(), GWLP_USERDATA, 0);
    owner_.reset();
  }
  if (classRegistered_)
    ::UnregisterClassW(kClassName, ::GetModuleHandleW(nullptr));
}

TPopupWindows* TPopupWindows::Current() {
  return current;
}

std::unique_ptr<MenuListWindow> TPopupWindows::MakeListWindow(TXMenuItems& list,
                                                              MenuListEvents& events) {
  return std::make_unique<TPopupListWindow>(*this, list, events);
}

int32_t TPopupWindows::CaptionWidth(std::string_view utf8) {
  return measure_.TextWidth(utf8);
}

Size TPopupWindows::ScreenSize() {
  return Size{::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
}

TXMenuItems* TPopupWindows::ListUnderPointer() {
  POINT pointer{};
  if (!::GetCursorPos(&pointer))
    return nullptr;
  const HWND under = ::WindowFromPoint(pointer);
  for (TPopupListWindow* w : windows_) {
    // A list whose window has not been made yet has a null handle, so a null window under the
    // pointer must not be compared with it.
    if (under != nullptr && w->Handle() == under)
      return &w->List();
  }
  return nullptr;
}

void TPopupWindows::PlaySound(std::string_view event) {
  sounds_.Play(event);
}

bool TPopupWindows::IsPopupWindow(HWND window) const {
  return window != nullptr && std::any_of(windows_.begin(), windows_.end(),
                                          [window](auto* w) { return w->Handle() == window; });
}

TPopupListWindow* TPopupWindows::WindowOf(const TXMenuItems& list) const {
  auto it = std::find_if(windows_.begin(), windows_.end(),
                         [&list](auto* w) { return &w->List() == &list; });
  return it == windows_.end() ? nullptr : *it;
}

void TPopupWindows::Register(TPopupListWindow& window) {
  windows_.push_back(&window);
}

void TPopupWindows::Unregister(TPopupListWindow& window) {
  std::erase(windows_, &window);
}

void TPopupWindows::VisibilityChanged() {
  const bool want = AnyRootShown();
  // Nothing is done when the hot key already matches what is wanted, so repeated reports are
  // harmless.
  if (want == escapeTaken_ || !owner_)
    return;
  // The flag follows the outcome, not the wish: if another program holds Escape it stays false,
  // and the next report tries again. A failed release likewise leaves it true.
  if (want)
    escapeTaken_ = ::RegisterHotKey(owner_.get(), kEscapeHotKey, 0, VK_ESCAPE) != FALSE;
  else
    escapeTaken_ = ::UnregisterHotKey(owner_.get(), kEscapeHotKey) == FALSE;
}

LRESULT TPopupWindows::OnMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // The hot key arrives here because it was registered for the owner window, whose target is this
  // object.
  if (message == WM_HOTKEY && wParam == kEscapeHotKey) {
    HideAllMenus();
    return 0;
  }
  return ::DefWindowProcW(window, message, wParam, lParam);
}

void HideAllMenus() {
  if (TPopupWindows* windows = TPopupWindows::Current())
    windows->HideAllMenus();
}

bool IsPopupWindow(HWND window) {
  const TPopupWindows* windows = TPopupWindows::Current();
  return windows != nullptr && windows->IsPopupWindow(window);
}

void HideAllMenusOnFocusLoss() {
  if (TPopupWindows* windows = TPopupWindows::Current())
    windows->HideAllMenusOnFocusLoss();
}

}  // namespace qv::win
