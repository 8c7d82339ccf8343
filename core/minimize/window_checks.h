#pragma once

#include <cstdint>

#include "core/util/geometry_types.h"

namespace qv {

enum class MinMaxReport { Minimize, Restore };
enum class ReportVerdict { Accept, Refuse };

// What the dock learns about a window handle another process sent it.
struct ReportedWindowFacts {
  bool IsWindow = false;
  bool RootIsItself = false;  // GetAncestor(GA_ROOT) is the handle
  bool IsChild = false;       // WS_CHILD
  bool OfDockProcess = false;
  bool IsShellWindow = false;
  bool IsDesktopWindow = false;
  bool IsTaskbar = false;
  bool IsVisible = false;
};

// Only other programs' own top-level windows are taken; a minimize also
// needs the window on screen, since hiding an invisible one would only lose
// track of it.
ReportVerdict CheckReportedWindow(const ReportedWindowFacts& facts, MinMaxReport report);

enum class CapturePath { Capture, NoCapture };

// Sides above this are refused a capture: a picture that big would cost
// gigabytes for a frame nobody can see whole.
inline constexpr int64_t kMaxCaptureSide = 16384;

// Whether the window's picture is taken: its rectangle positive and within
// bounds on each side (computed in 64 bits, the rectangle is another
// program's), and the window answering, since PrintWindow waits on it.
CapturePath DecideCapture(const Rect& windowRect, bool hung);

// The no-capture path hides all of a program's visible windows; at most
// this many are recorded (and hidden).
inline constexpr int32_t kMaxHiddenWindows = 1024;

}  // namespace qv
