#pragma once

#include <cstdint>

namespace qv {

enum class StackPhase { Hidden, Showing, Shown, Hiding };

// What a tick of the show animation asks of the window.
enum class ShowTick {
  Idle,           // not showing: nothing
  Stepped,        // one step further: draw the frame
  Shown,          // fully open: stop the timer, give the dock the focus, draw the frame
  ShownThenClose  // fully open, but a close came meanwhile: stop, close at once, draw nothing
};

// What a tick of the hide animation asks of the window.
enum class HideTick {
  Idle,     // not hiding: nothing
  Stepped,  // one step back: draw the frame
  Hidden    // closed: put the entries back, free the display images, hide, stop
};

// The show and hide animation of one stack window, stepped by its timers.
// T is fixed when the window is made; steps end on Step >= T, so no step
// count can be skipped past or read beyond.
class StackAnimation {
 public:
  explicit StackAnimation(int32_t steps = 1) : steps_(steps < 1 ? 1 : steps) {}

  void Open();
  ShowTick TickShow();
  // False when there is nothing to close (the window is hidden).
  bool Close();
  HideTick TickHide();
  // A close asked for while opening: it runs as soon as the window is open.
  void CloseWhenShown() { closeWhenShown_ = busy_; }
  // Ends at once without animation (the last entry was deleted).
  void Vanish();

  int32_t Step() const { return step_; }
  int32_t Steps() const { return steps_; }
  bool Busy() const { return busy_; }
  bool ClosePending() const { return closeWhenShown_; }
  StackPhase Phase() const { return phase_; }
  bool FullyShown() const { return step_ >= steps_; }

 private:
  int32_t steps_;
  int32_t step_ = 0;
  bool busy_ = false;
  bool closeWhenShown_ = false;
  StackPhase phase_ = StackPhase::Hidden;
};

// The opacity of the entries: the active window fades them in from
// "stackshowalpha" as it opens; a dimmed one uses its fixed opacity.
uint8_t StackEntryOpacity(int32_t step, int32_t steps, uint8_t showAlpha, uint8_t windowAlpha);

constexpr uint8_t kActiveStackAlpha = 255;
constexpr uint8_t kDimmedStackAlpha = 50;

}  // namespace qv
