/*
 * Tests two decisions by table: whether a reported minimize or restore of a window is accepted,
 * and whether a window's rectangle is fit to be captured. Most rows of the first table start from
 * the facts of an acceptable window and change one of them, so a failing row points at the rule
 * for that fact. The second table varies the rectangle and the hung flag.
 */
#include "core/minimize/window_checks.h"

#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

namespace qv {
namespace {

// A visible top-level window of another program: what a real minimize
// reports.
ReportedWindowFacts Ordinary() {
  // The facts not set here, such as IsChild or IsTaskbar, keep their defaults, which must be false
  // for the OrdinaryWindow row to be accepted.
  ReportedWindowFacts facts;
  facts.IsWindow = true;
  facts.RootIsItself = true;
  facts.IsVisible = true;
  return facts;
}

struct CheckCase {
  std::string Name;
  ReportedWindowFacts Facts;
  ReportVerdict Minimize;
  ReportVerdict Restore;
};

// Changes a fresh set of ordinary facts, so no row affects another. The change must take its
// argument by reference; by value it would alter a copy and leave the row ordinary.
template <typename Change>
ReportedWindowFacts With(Change change) {
  ReportedWindowFacts facts = Ordinary();
  change(facts);
  return facts;
}

class ReportedWindowTest : public ::testing::TestWithParam<CheckCase> {};

TEST_P(ReportedWindowTest, DecidesByTheFacts) {
  const CheckCase& c = GetParam();
  // The same facts go through both reports because visibility counts for the minimize only.
  EXPECT_EQ(CheckReportedWindow(c.Facts, MinMaxReport::Minimize), c.Minimize);
  EXPECT_EQ(CheckReportedWindow(c.Facts, MinMaxReport::Restore), c.Restore);
}

constexpr auto kAccept = ReportVerdict::Accept;
constexpr auto kRefuse = ReportVerdict::Refuse;

INSTANTIATE_TEST_SUITE_P(
    Table, ReportedWindowTest,
    ::testing::Values(
        CheckCase{"OrdinaryWindow", Ordinary(), kAccept, kAccept},
        // The dock hid it itself, so a restore report finds it invisible.
        CheckCase{"HiddenWindowOnlyRestores", With([](auto& f) { f.IsVisible = false; }), kRefuse,
                  kAccept},
        CheckCase{"DestroyedHandle", ReportedWindowFacts{}, kRefuse, kRefuse},
        CheckCase{"NotAWindowThoughOtherwiseFine", With([](auto& f) { f.IsWindow = false; }),
                  kRefuse, kRefuse},
        CheckCase{"ChildWindow", With([](auto& f) { f.RootIsItself = false; }), kRefuse, kRefuse},
        CheckCase{"ChildStyleAtTheRoot", With([](auto& f) { f.IsChild = true; }), kRefuse, kRefuse},
        CheckCase{"DocksOwnWindow", With([](auto& f) { f.OfDockProcess = true; }), kRefuse,
                  kRefuse},
        CheckCase{"ShellWindow", With([](auto& f) { f.IsShellWindow = true; }), kRefuse, kRefuse},
        CheckCase{"DesktopWindow", With([](auto& f) { f.IsDesktopWindow = true; }), kRefuse,
                  kRefuse},
        CheckCase{"Taskbar", With([](auto& f) { f.IsTaskbar = true; }), kRefuse, kRefuse}),
    [](const auto& info) { return info.param.Name; });

// Right and Bottom are exclusive, so {-5, -5, -4, -4} is a single pixel, and negative positions
// are valid.
struct CaptureCase {
  std::string Name;
  Rect Window;
  bool Hung;
  CapturePath Expected;
};

class CaptureDecisionTest : public ::testing::TestWithParam<CaptureCase> {};

TEST_P(CaptureDecisionTest, CapturesOnlySaneAnsweringWindows) {
  EXPECT_EQ(DecideCapture(GetParam().Window, GetParam().Hung), GetParam().Expected);
}

// In 32 bits kMax - kMin would wrap to -1, and kMin - kMax to 1, which would pass for a window one
// pixel wide.
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

// The size limit is inclusive: 16384 on both sides is captured, 16385 on either one is not. The
// Hung row repeats the ordinary rectangle, so only the flag can cause its refusal.
INSTANTIATE_TEST_SUITE_P(
    Table, CaptureDecisionTest,
    ::testing::Values(
        CaptureCase{"Ordinary", {10, 20, 810, 620}, false, CapturePath::Capture},
        CaptureCase{"OnePixel", {-5, -5, -4, -4}, false, CapturePath::Capture},
        CaptureCase{"Hung", {10, 20, 810, 620}, true, CapturePath::NoCapture},
        CaptureCase{"ZeroSize", {0, 0, 0, 0}, false, CapturePath::NoCapture},
        CaptureCase{"ZeroWidth", {5, 0, 5, 100}, false, CapturePath::NoCapture},
        CaptureCase{"ZeroHeight", {0, 5, 100, 5}, false, CapturePath::NoCapture},
        CaptureCase{"Inverted", {100, 100, 0, 0}, false, CapturePath::NoCapture},
        CaptureCase{"LargestSide", {0, 0, 16384, 16384}, false, CapturePath::Capture},
        CaptureCase{"TooWide", {0, 0, 16385, 10}, false, CapturePath::NoCapture},
        CaptureCase{"TooTall", {0, 0, 10, 16385}, false, CapturePath::NoCapture},
        // 32 bits would wrap these widths to negative or small values.
        CaptureCase{"WidthOverflows32Bits", {kMin, 0, kMax, 10}, false, CapturePath::NoCapture},
        CaptureCase{"InvertedAcrossTheRange", {kMax, 0, kMin, 10}, false, CapturePath::NoCapture}),
    [](const auto& info) { return info.param.Name; });

}  // namespace
}  // namespace qv
