#include "win/dock/drag_window.h"

#include <algorithm>
#include <utility>

#include "win/dock/layered_commit.h"
#include "win/graphics/gdip_bitmap.h"

namespace qv::win {
namespace {

// A carried icon is drawn at half brightness, like a pressed one.
constexpr float kCarriedBrightness = 0.5f;
constexpr float kFullBrightness = 1.0f;

constexpr UINT kPlaceOnly = SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE;

// The left button as the hardware has it now, whichever physical button
// the user made the primary one.
bool PrimaryButtonHeld() {
  const int key = ::GetSystemMetrics(SM_SWAPBUTTON) != 0 ? VK_RBUTTON : VK_LBUTTON;
  return (::GetAsyncKeyState(key) & 0x8000) != 0;
}

bool IsButtonRelease(UINT message) {
  return message == WM_LBUTTONUP || message == WM_RBUTTONUP || message == WM_MBUTTONUP;
}

}  // namespace

TfrmMove::TfrmMove(const TSkinLoader& skin, std::function<uint8_t()> moveOpacity)
    : skin_(skin), moveOpacity_(std::move(moveOpacity)) {}

bool TfrmMove::Create(HWND owner) {
  return CreateHandle({.className = L"TfrmMove",
                       .caption = L"",
                       .style = WS_POPUP,
                       .exStyle = WS_EX_LAYERED | WS_EX_TOOLWINDOW,
                       .bounds = RECT{0, 0, 1, 1},
                       .owner = owner});
}

POINT TfrmMove::TopLeft() const {
  RECT bounds{};
  ::GetWindowRect(Handle(), &bounds);
  return POINT{bounds.left, bounds.top};
}

void TfrmMove::ShowItem(const TDock& item) {
  HideWindow();
  shownItem_ = &item;
  const TGdipBitmap& picture = *item.DisplayImage;
  Surface.SetSize(std::max(picture.Width(), 1), std::max(picture.Height(), 1));
  Surface.Clear();
  Surface.SetAlpha(moveOpacity_());
  Surface.SetBrightness(kCarriedBrightness);
  Surface.DrawBitmap(Surface.BoundsRect(), picture, picture.BoundsRect());
  Present();
  ::ShowWindow(Handle(), SW_SHOWNOACTIVATE);
  ::SetWindowPos(Handle(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE);
  shown_ = true;
}

bool TfrmMove::Present() {
  if (Handle() == nullptr || Surface.DC() == nullptr)
    return false;
  ::GdiFlush();
  POINT place = TopLeft();
  SIZE size{Surface.Width(), Surface.Height()};
  POINT source{0, 0};
  BLENDFUNCTION blend = DockBlend();
  return ::UpdateLayeredWindow(Handle(), nullptr, &place, &size, Surface.DC(), &source, 0, &blend,
                               ULW_ALPHA) != FALSE;
}

void TfrmMove::HideWindow() {
  shownItem_ = nullptr;
  if (shown_)
    Vanish();
}

void TfrmMove::Vanish() {
  shownItem_ = nullptr;
  ::ShowWindow(Handle(), SW_HIDE);
  shown_ = false;
}

void TfrmMove::Follow(int x, int y) {
  if (poofing_ || !shown_)
    return;
  const POINT at = TopLeft();
  ::SetWindowPos(Handle(), nullptr, at.x + x - lastPoint_.x, at.y + y - lastPoint_.y, 0, 0,
                 kPlaceOnly);
  lastPoint_ = POINT{x, y};
}

void TfrmMove::PlaceCentredOn(const TDock& item, POINT screen, POINT client) {
  const TGdipBitmap& picture = *item.DisplayImage;
  ::SetWindowPos(Handle(), nullptr, screen.x - picture.Width() / 2, screen.y - picture.Height() / 2,
                 0, 0, kPlaceOnly);
  lastPoint_ = client;
}

void TfrmMove::BeginGlide(POINT to) {
  shown_ = false;
  glideFrom_ = TopLeft();
  glideTo_ = to;
}

void TfrmMove::MoveTo(int left, int top) {
  ::SetWindowPos(Handle(), nullptr, left, top, 0, 0, kPlaceOnly);
}

void TfrmMove::EndGlide() {
  Vanish();
}

void TfrmMove::DrawPoofFrame() {
  Surface.Clear();
  const TGdipBitmap& poof = skin_.GetImage(SkinElement::Poof);
  const int band = poof.Height() / kPoofFrames;
  if (band <= 0)
    return;
  const RECT source{0, poofFrame_ * band, poof.Width(), (poofFrame_ + 1) * band};
  Surface.DrawBitmap(Surface.BoundsRect(), poof, source);
}

void TfrmMove::StartPoof() {
  RECT bounds{};
  ::GetWindowRect(Handle(), &bounds);
  // A new surface: the darkened drawing state of the carried icon must not
  // tint the smoke.
  Surface = TGdipDIB(bounds.right - bounds.left, bounds.bottom - bounds.top);
  Surface.SetAlpha(moveOpacity_());
  Surface.SetBrightness(kFullBrightness);
  poofFrame_ = 0;
  DrawPoofFrame();
  Present();
  poofing_ = true;
  ::SetTimer(Handle(), kPoofTimer, kPoofIntervalMs, nullptr);
}

void TfrmMove::StopPoof() {
  ::KillTimer(Handle(), kPoofTimer);
  poofing_ = false;
}

void TfrmMove::PoofTick() {
  if (poofFrame_ + 1 >= kPoofFrames) {
    StopPoof();
    // Even a window that had stopped following (a release during the
    // glide) must not keep the last cloud on screen.
    Vanish();
    return;
  }
  ++poofFrame_;
  DrawPoofFrame();
  Present();
}

// The dock posts a press here when an icon leaves the dock with the button
// held, so that this window, not the dock, receives the release. Should
// the button already be up, the release has gone elsewhere: poof at once.
void TfrmMove::TakeOverButton() {
  if (PrimaryButtonHeld())
    ::SetCapture(Handle());
  else
    StartPoof();
}

void TfrmMove::OnButtonReleased() {
  if (::GetCapture() == Handle())
    ::ReleaseCapture();
  StartPoof();
}

LRESULT TfrmMove::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (IsButtonRelease(message)) {
    OnButtonReleased();
    return 0;
  }
  switch (message) {
    case WM_LBUTTONDOWN:
      TakeOverButton();
      return 0;
    case WM_MOUSEACTIVATE:
      return MA_NOACTIVATE;
    case WM_TIMER:
      if (wParam == kPoofTimer) {
        PoofTick();
        return 0;
      }
      return Default(message, wParam, lParam);
    default:
      return Default(message, wParam, lParam);
  }
}

}  // namespace qv::win
