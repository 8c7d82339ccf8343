#include "win/minimize/minmax_window.h"

#include <algorithm>

#include "core/minimize/window_checks.h"
#include "win/dock/layered_commit.h"
#include "win/minimize/hidden_windows.h"
#include "win/shell/foreground.h"

namespace qv::win {
namespace {

// While a window sits in the dock, this often the form looks whether it
// still exists; a window destroyed meanwhile loses its item.
constexpr UINT kWatchMs = 500;

struct GroupSearch {
  DWORD Process = 0;
  std::vector<HWND>* Found = nullptr;
};

BOOL CALLBACK CollectVisibleOfProcess(HWND window, LPARAM lParam) {
  auto* search = reinterpret_cast<GroupSearch*>(lParam);
  if (static_cast<int32_t>(search->Found->size()) >= kMaxHiddenWindows)
    return FALSE;
  DWORD process = 0;
  ::GetWindowThreadProcessId(window, &process);
  if (process == search->Process && ::IsWindowVisible(window))
    search->Found->push_back(window);
  return TRUE;
}

DWORD ProcessOf(HWND window) {
  DWORD process = 0;
  if (window != nullptr)
    ::GetWindowThreadProcessId(window, &process);
  return process;
}

Rect RectOf(const RECT& r) {
  return {r.left, r.top, r.right, r.bottom};
}

// The surface's rows top first: the DIB is bottom-up, so the step from one
// row to the next is read off the memory rather than assumed.
qv::PixelView FrameView(const TGdipDIB& surface) {
  if (surface.Width() <= 0 || surface.Height() <= 0)
    return {};
  const ptrdiff_t stride =
      surface.Height() > 1 ? surface.PixelPtr(0, 1) - surface.PixelPtr(0, 0) : surface.Width();
  return {surface.PixelPtr(0, 0), surface.Width(), surface.Height(), static_cast<int32_t>(stride)};
}

constexpr uint32_t kUntouched = 0x01FE01FEu;

// Wine's PrintWindow hands the device context to the other process, where it
// means nothing, and draws nothing. The window stands in front at this
// moment (it was just brought forward), so the screen shows the same.
void CopyFromScreen(const TGdipDIB& capture, const Rect& window) {
  HDC screen = ::GetDC(nullptr);
  if (screen == nullptr)
    return;
  ::BitBlt(capture.DC(), 0, 0, window.Width(), window.Height(), screen, window.Left, window.Top,
           SRCCOPY | CAPTUREBLT);
  ::ReleaseDC(nullptr, screen);
  ::GdiFlush();
}

}  // namespace

UniqueWindow CreateHiddenPopupWindow() {
  HINSTANCE instance = ::GetModuleHandleW(nullptr);
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  if (!::GetClassInfoExW(instance, kHiddenPopupClass, &wc)) {
    wc.lpfnWndProc = ::DefWindowProcW;
    wc.hInstance = instance;
    wc.lpszClassName = kHiddenPopupClass;
    ::RegisterClassExW(&wc);
  }
  return UniqueWindow(::CreateWindowExW(WS_EX_TOOLWINDOW, kHiddenPopupClass, L"", WS_POPUP, 0, 0, 0,
                                        0, nullptr, nullptr, instance, nullptr));
}

TfrmMinMax::TfrmMinMax(Setup setup, Events events)
    : setup_(std::move(setup)), events_(std::move(events)) {}

TfrmMinMax::~TfrmMinMax() {
  if (Handle() != nullptr) {
    for (UINT_PTR timer : {kMinimizeTimer, kMaximizeTimer, kWatchTimer})
      ::KillTimer(Handle(), timer);
  }
  if (holding_) {
    GiveOwnerBack();
    ShowAgain();
  }
}

bool TfrmMinMax::Create() {
  return CreateHandle(
      {.className = L"TfrmMinMax",
       .caption = L"",
       .style = WS_POPUP,
       .exStyle = WS_EX_LAYERED | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE | WS_EX_TOPMOST,
       .bounds = {0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)},
       .owner = nullptr});
}

int32_t TfrmMinMax::StepCount() const {
  return setup_.StepCount ? setup_.StepCount() : 20;
}

void TfrmMinMax::Minimize(const RECT& target) {
  HWND window = setup_.TargetWindow;
  if (window == nullptr)
    return;
  path_.Target = RectOf(target);
  WINDOWPLACEMENT placement{};
  placement.length = sizeof placement;
  wasMaximized_ = ::GetWindowPlacement(window, &placement) && placement.showCmd == SW_SHOWMAXIMIZED;
  RECT windowRect{};
  ::GetWindowRect(window, &windowRect);
  path_.Window = RectOf(windowRect);
  hiddenWindows_.clear();
  // A hung window would stall PrintWindow, and so the whole dock.
  hasCapture_ =
      DecideCapture(path_.Window, ::IsHungAppWindow(window) != FALSE) == CapturePath::Capture &&
      TakeCapture();
  if (hasCapture_) {
    stepper_.Start(StepDirection::Minimize, StepCount());
    DrawFrame(FramePush::Whole);
    ShowForm();
  }
  // The report comes from inside the program's own ShowWindow, which may
  // show the window again once it returns (Wine does): the window is
  // hidden a turn later, when that call is over.
  hidePending_ = true;
  ::PostMessageW(Handle(), kHideMessage, 0, 0);
  if (hasCapture_) {
    ::SetTimer(Handle(), kMinimizeTimer, kMinimizeTickMs, nullptr);
  } else {
    ::SetTimer(Handle(), kWatchTimer, kWatchMs, nullptr);
    Fire(events_.OnMinimized);
  }
}

bool TfrmMinMax::TakeCapture() {
  HWND window = setup_.TargetWindow;
  ForceForegroundWindow(window);
  ::UpdateWindow(window);
  frameSurface_.SetSize(::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN));
  capture_.SetSize(path_.Window.Width(), path_.Window.Height());
  if (frameSurface_.Width() <= 0 || capture_.Width() != path_.Window.Width() ||
      capture_.Height() != path_.Window.Height()) {
    frameSurface_.FreeSurface();
    capture_.FreeSurface();
    return false;
  }
  // A colour no drawing leaves behind, to tell whether PrintWindow drew.
  std::fill_n(capture_.Bits(), capture_.DataSize() / 4, kUntouched);
  ::PrintWindow(window, capture_.DC(), 0);
  ::GdiFlush();
  if (std::all_of(capture_.Bits(), capture_.Bits() + capture_.DataSize() / 4,
                  [](uint32_t pixel) { return pixel == kUntouched; }))
    CopyFromScreen(capture_, path_.Window);
  capture_.MakeOpaque();
  return true;
}

// Without a picture the whole program goes: all its visible windows, at
// most 1,024 of them. The taskbar's program is never hidden in a group.
void TfrmMinMax::HideGroup() {
  const DWORD process = ProcessOf(setup_.TargetWindow);
  if (process == 0 || process == ProcessOf(::FindWindowW(L"Shell_TrayWnd", nullptr)))
    return;
  std::vector<HWND> found;
  GroupSearch search{process, &found};
  ::EnumWindows(CollectVisibleOfProcess, reinterpret_cast<LPARAM>(&search));
  for (HWND window : found) {
    if (!RecordHiddenWindow(window, OwnerTaken::No, nullptr))
      break;
    hiddenWindows_.push_back(window);
    ::ShowWindow(window, SW_HIDE);
  }
}

void TfrmMinMax::HideNow() {
  if (!hidePending_)
    return;
  hidePending_ = false;
  if (!hasCapture_)
    HideGroup();
  HideTarget();
}

void TfrmMinMax::HideTarget() {
  HWND window = setup_.TargetWindow;
  savedOwner_ = reinterpret_cast<HWND>(::GetWindowLongPtrW(window, GWLP_HWNDPARENT));
  // With no room left to remember it, the window is not hidden at all.
  if (!RecordHiddenWindow(window, OwnerTaken::Yes, savedOwner_))
    return;
  holding_ = true;
  ::ShowWindow(window, SW_HIDE);
  if (setup_.HiddenOwner != nullptr) {
    ::SetWindowLongPtrW(window, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(setup_.HiddenOwner));
    ownerTaken_ = true;
  }
}

void TfrmMinMax::Restore(const RECT& target) {
  if (setup_.TargetWindow == nullptr)
    return;
  ::KillTimer(Handle(), kMinimizeTimer);
  ::KillTimer(Handle(), kWatchTimer);
  hidePending_ = false;
  if (!hasCapture_) {
    GiveOwnerBack();
    ShowAgain();
    Fire(events_.OnRestored);
    return;
  }
  frameSurface_.SetSize(::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN));
  GiveOwnerBack();
  path_.Target = RectOf(target);
  stepper_.Start(StepDirection::Restore, StepCount());
  DrawFrame(FramePush::Whole);
  ShowForm();
  ::SetTimer(Handle(), kMaximizeTimer, kMinimizeTickMs, nullptr);
}

void TfrmMinMax::GiveOwnerBack() {
  if (!ownerTaken_)
    return;
  ownerTaken_ = false;
  if (::IsWindow(setup_.TargetWindow))
    ::SetWindowLongPtrW(setup_.TargetWindow, GWLP_HWNDPARENT,
                        reinterpret_cast<LONG_PTR>(savedOwner_));
}

void TfrmMinMax::ShowAgain() {
  for (HWND window : hiddenWindows_) {
    ForgetHiddenWindow(window);
    if (::IsWindow(window)) {
      ::ShowWindow(window, SW_SHOWNOACTIVATE);
      ::UpdateWindow(window);
    }
  }
  hiddenWindows_.clear();
  HWND window = setup_.TargetWindow;
  if (holding_)
    ForgetHiddenWindow(window);
  holding_ = false;
  if (!::IsWindow(window))
    return;
  ::ShowWindow(window, wasMaximized_ ? SW_SHOWMAXIMIZED : SW_SHOWNOACTIVATE);
  ::UpdateWindow(window);
  ::SetForegroundWindow(window);
}

void TfrmMinMax::DrawFrame(FramePush push) {
  const qv::PixelView capture = FrameView(capture_);
  DrawMinimizeFrame(AsConst(capture), FrameView(frameSurface_), path_, setup_.Effect,
                    stepper_.Step(), StepCount());
  // Pushing the whole screen costs Wine tens of milliseconds a frame; every
  // frame of one animation stays within the box around the window and the
  // slot, so after a whole first push only that box goes.
  const RECT box = AnimationBox();
  CommitLayered(Handle(), frameSurface_, push == FramePush::Whole ? nullptr : &box);
}

RECT TfrmMinMax::AnimationBox() const {
  const Rect& w = path_.Window;
  const Rect& t = path_.Target;
  // The Genie rows reach one pixel past the right edge they aim for.
  RECT box{std::min(w.Left, t.Left), std::min(w.Top, t.Top), std::max(w.Right, t.Right) + 1,
           std::max(w.Bottom, t.Bottom)};
  box.left = std::max<LONG>(box.left, 0);
  box.top = std::max<LONG>(box.top, 0);
  box.right = std::min<LONG>(box.right, frameSurface_.Width());
  box.bottom = std::min<LONG>(box.bottom, frameSurface_.Height());
  return box;
}

void TfrmMinMax::ShowForm() {
  ::ShowWindow(Handle(), SW_SHOWNOACTIVATE);
  ::SetWindowPos(Handle(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void TfrmMinMax::EndAnimation() {
  ::KillTimer(Handle(), kMinimizeTimer);
  ::KillTimer(Handle(), kMaximizeTimer);
  ::ShowWindow(Handle(), SW_HIDE);
  frameSurface_.FreeSurface();
}

void TfrmMinMax::OnMinimizeTick() {
  const StepTick tick = stepper_.Tick(StepCount());
  if (tick.Draw) {
    DrawFrame(FramePush::Box);
    return;
  }
  EndAnimation();
  ::SetTimer(Handle(), kWatchTimer, kWatchMs, nullptr);
  Fire(events_.OnMinimized);
}

void TfrmMinMax::OnMaximizeTick() {
  const StepTick tick = stepper_.Tick(StepCount());
  if (tick.Draw) {
    DrawFrame(FramePush::Box);
    return;
  }
  ::KillTimer(Handle(), kMaximizeTimer);
  ShowAgain();
  EndAnimation();
  Fire(events_.OnRestored);
}

void TfrmMinMax::OnWatchTick() {
  if (::IsWindow(setup_.TargetWindow))
    return;
  ::KillTimer(Handle(), kWatchTimer);
  EndAnimation();
  Fire(events_.OnVanished);
}

void TfrmMinMax::Fire(const std::function<void(TfrmMinMax&)>& event) {
  if (event)
    event(*this);
}

LRESULT TfrmMinMax::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_TIMER:
      if (wParam == kMinimizeTimer)
        OnMinimizeTick();
      else if (wParam == kMaximizeTimer)
        OnMaximizeTick();
      else if (wParam == kWatchTimer)
        OnWatchTick();
      return 0;
    case WM_ENDSESSION:
      // Logging off: whatever sits in the dock comes back first.
      if (wParam != FALSE && holding_) {
        GiveOwnerBack();
        ShowAgain();
      }
      return Default(message, wParam, lParam);
    case kHideMessage:
      HideNow();
      return 0;
    case WM_MOUSEACTIVATE:
      return MA_NOACTIVATE;
    default:
      return Default(message, wParam, lParam);
  }
}

}  // namespace qv::win
