#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "core/dock/minimized_window.h"
#include "core/minimize/frame_routines.h"
#include "core/minimize/frame_stepper.h"
#include "win/common/window_base.h"
#include "win/graphics/gdip_dib.h"

namespace qv::win {

// The window class of the hidden owner that minimized windows get while
// they sit in the dock.
inline constexpr wchar_t kHiddenPopupClass[] = L"HiddenPopupWindow";
// Made at start-up and destroyed at shutdown, after every form let go.
UniqueWindow CreateHiddenPopupWindow();

// One program window minimized into the dock: the full-screen layered
// window that plays its animation, and the keeper of the window while it
// is hidden. Destroying it gives the window back (owner and visibility),
// so no window stays hidden whatever ends its dock item.
class TfrmMinMax : public TWindowBase, public MinimizedWindow {
 public:
  struct Setup {
    HWND TargetWindow = nullptr;
    uint8_t Effect = 0;  // "minizeffect"
    // "minwindowstepcount", asked at every frame.
    std::function<int32_t()> StepCount;
    HWND HiddenOwner = nullptr;
  };
  // Called from the form's own timer and message handling: a handler must
  // not free the form there and then, it posts that to later.
  struct Events {
    std::function<void(TfrmMinMax&)> OnMinimized;
    std::function<void(TfrmMinMax&)> OnRestored;
    // The window was destroyed while it sat in the dock.
    std::function<void(TfrmMinMax&)> OnVanished;
  };

  TfrmMinMax(Setup setup, Events events);
  ~TfrmMinMax() override;

  bool Create();
  // Takes the window into the slot at `target` (screen coordinates).
  void Minimize(const RECT& target);
  // Plays the way back to the window from the slot at `target`.
  void Restore(const RECT& target);
  // Shows the window (and its hidden group) again.
  void ShowAgain();
  void GiveOwnerBack();

  HWND TargetWindow() const { return setup_.TargetWindow; }
  bool HasCapture() const { return hasCapture_; }
  // The window's picture, upright; empty without a capture.
  const TGdipDIB& Capture() const { return capture_; }

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  enum Timer : UINT_PTR { kMinimizeTimer = 1, kMaximizeTimer = 2, kWatchTimer = 3 };
  static constexpr UINT kHideMessage = WM_APP + 1;

  int32_t StepCount() const;
  bool TakeCapture();
  void HideNow();
  void HideGroup();
  void HideTarget();
  void StartAnimation(StepDirection direction);
  enum class FramePush { Whole, Box };
  void DrawFrame(FramePush push);
  RECT AnimationBox() const;
  void ShowForm();
  void EndAnimation();
  void OnMinimizeTick();
  void OnMaximizeTick();
  void OnWatchTick();
  void Fire(const std::function<void(TfrmMinMax&)>& event);

  Setup setup_;
  Events events_;
  FrameStepper stepper_;
  TGdipDIB frameSurface_;
  TGdipDIB capture_;
  MinimizePath path_;
  bool hasCapture_ = false;
  bool wasMaximized_ = false;
  // The window is hidden by this form and owned by the hidden popup.
  bool holding_ = false;
  bool hidePending_ = false;
  bool ownerTaken_ = false;
  HWND savedOwner_ = nullptr;
  std::vector<HWND> hiddenWindows_;
};

}  // namespace qv::win
