#pragma once

#include <cstdint>
#include <optional>

#include "core/dock/dock_state.h"

namespace qv {

// The panel timer's intervals: quick while rising, the configured wait
// before sinking, slower while sinking.
inline constexpr int32_t kPanelShowIntervalMs = 10;
inline constexpr int32_t kPanelHideIntervalMs = 30;
inline constexpr int32_t kPanelRiseStep = 6;
inline constexpr int32_t kPanelSinkStep = 3;

enum class PanelTimer { Keep, Stop, Start };
enum class PanelWindows { Keep, Hide };

// What the dock window does with its panel timer and both windows.
struct PanelStep {
  PanelTimer Timer = PanelTimer::Keep;
  int32_t IntervalMs = 0;      // with Start: (re)start the timer at this interval
  std::optional<int32_t> Top;  // move the layer window here, the dock window follows
  PanelWindows Windows = PanelWindows::Keep;

  bool operator==(const PanelStep&) const = default;
};

// Where the dock stands when the panel timer fires.
struct PanelPlacement {
  int32_t Top = 0;       // the layer window's current top
  int32_t ShownTop = 0;  // DockShownTop
  int32_t ScreenHeight = 0;
};

// The dock sliding out of view after the pointer left it, and into view at
// start-up. The hide state lives in the dock's state, which the pointer
// handling reads too.
class PanelSlide {
 public:
  explicit PanelSlide(DockState& state) : state_(state) {}

  // The pointer came back: the dock stands shown again, whatever it was doing.
  PanelStep ShowAtOnce(int32_t shownTop);
  // Starts the wait before sinking. Changes nothing unless the dock is shown
  // and the wait is positive, so repeated pointer reports never restart it.
  PanelStep ArmAutoHide(int32_t panelHideInSeconds);
  // Start-up: the dock begins below the screen and rises.
  PanelStep SlideIn(int32_t screenHeight);
  PanelStep Tick(const PanelPlacement& placement);

 private:
  PanelStep Sink(const PanelPlacement& placement);
  PanelStep Rise(const PanelPlacement& placement);

  DockState& state_;
};

}  // namespace qv
