/*
 * Makes two stateless decisions about a reported window: whether to accept the report, and whether
 * to take the window's picture. Both work only on the values passed in and make no system calls.
 */
#include "core/minimize/window_checks.h"

namespace qv {

ReportVerdict CheckReportedWindow(const ReportedWindowFacts& facts, MinMaxReport report) {
  const bool topLevel = facts.IsWindow && facts.RootIsItself && !facts.IsChild;
  const bool foreign =
      !facts.OfDockProcess && !facts.IsShellWindow && !facts.IsDesktopWindow && !facts.IsTaskbar;
  if (!topLevel || !foreign)
    return ReportVerdict::Refuse;
  if (report == MinMaxReport::Minimize && !facts.IsVisible)
    return ReportVerdict::Refuse;
  return ReportVerdict::Accept;
}

CapturePath DecideCapture(const Rect& windowRect, bool hung) {
  const int64_t width = int64_t{windowRect.Right} - windowRect.Left;
  const int64_t height = int64_t{windowRect.Bottom} - windowRect.Top;
  // A side of exactly kMaxCaptureSide still passes.
  if (hung || width <= 0 || height <= 0 || width > kMaxCaptureSide || height > kMaxCaptureSide)
    return CapturePath::NoCapture;
  return CapturePath::Capture;
}

}  // namespace qv
