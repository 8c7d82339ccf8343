#pragma once

#include <cstdint>

namespace qv {

// A pointer position in whole pixels, on the screen or in the dock window
// (whose left edge is the screen's, so only y differs).
struct PointerPoint {
  int32_t X = 0;
  int32_t Y = 0;

  bool operator==(const PointerPoint&) const = default;
};

// The screen cursor pointer handling asks for: the arrow, or the resize
// cursor that promises a separator can be dragged.
enum class PointerCursor { Default, Resize };

// Whether any stack window is open: an open stack keeps a press from
// turning into a reorder drag and the dock from hiding.
enum class OpenStacks { None, Some };

// What pointer handling keeps beside DockState.
struct PointerState {
  PointerPoint DragLastPoint;  // dock window point of the last reorder step
  PointerPoint ResizeAnchor;   // screen point of the last resize step
};

}  // namespace qv
