#pragma once

#include <windows.h>

#include <cstdint>

namespace qv::win {

// The hook reports every pointer move on the screen, often many per frame.
// The dock handles at most one report per display refresh, always the
// newest: a burst of reports costs one repaint.
class TPointerCoalescer {
 public:
  void Attach(HWND window, UINT_PTR frameTimer) {
    window_ = window;
    frameTimer_ = frameTimer;
  }
  // Remembers the report and makes sure one processing message or frame
  // timer is on its way.
  void Report(int x, int y);
  // Called on the processing message or the frame timer: takes the newest
  // position. False when nothing is pending.
  bool Take(POINT& point);

  static UINT ProcessMessage();

 private:
  static constexpr uint64_t kFrameMs = 16;

  HWND window_ = nullptr;
  UINT_PTR frameTimer_ = 0;
  POINT latest_{};
  bool pending_ = false;
  bool scheduled_ = false;
  uint64_t lastHandled_ = 0;
};

}  // namespace qv::win
