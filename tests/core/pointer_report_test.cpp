// Where a pointer report goes, and the separator resize step.
#include <optional>
#include <string_view>

#include <gtest/gtest.h>

#include "core/pointer/pointer_report.h"
#include "core/pointer/resize.h"

namespace qv {
namespace {

// Screen 1000 x 800, dock 10 pixels above the bottom: the band runs from
// y 707 (800 - 10 - 68 - 15, exclusive) to 790, the bottom edge is 789 and
// 790, and the panel's inner width is x 400..599.
LayoutInput Input() {
  LayoutInput input;
  input.IconSize = 48;
  input.LargeIconSize = 68;
  input.Magnification = true;
  input.PanelOffset = 10;
  input.LeftBorderWidth = 10;
  input.RightBorderWidth = 10;
  input.WindowWidth = 1000;
  input.ScreenHeight = 800;
  return input;
}

constexpr PointerPoint kOnDock{500, 750};
constexpr PointerPoint kBottomEdge{500, 789};
constexpr PointerPoint kAboveDock{500, 707};
// One pixel left of the inner panel, which starts at 390 + 10 = 400, but at a height that is
// within the band.
constexpr PointerPoint kBesidePanel{399, 750};

// SetUp describes a shown, visible dock with auto-hide on. Each test then changes the few facts it
// is about and asks for a route.
class PointerReportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // With 10 pixel borders, 390 and 220 give the inner width from 400 up to but not including
    // 600.
    state_.PanelLeft = 390;
    state_.PanelWidth = 220;
    // Any auto-hide delay other than 0 would do; 0 turns auto-hide off, as the cases further down
    // show.
    options_.PanelHideIn = 2;
    facts_.DockWindowVisible = true;
    item_ = items_.AppendItem(ItemKind::Normal);
  }

  // Hands back a description of what should happen. The hover state changes only when a route is
  // given to ApplyRouteState, so a test can ask for several routes from one setup.
  PointerRoute Route(PointerPoint at) {
    return RoutePointerReport(items_, state_, options_, Input(), facts_, at);
  }

  TDockList items_;
  TDock* item_ = nullptr;
  DockState state_;
  DockOptions options_;
  ReportFacts facts_;
};

// The rows that count are 708 to 790, both included, and the columns 400 to 599. The points
// checked lie on each side of those limits.
TEST_F(PointerReportTest, TheBandIsTheInnerPanelUpToJustAboveTheTallestIcon) {
  EXPECT_TRUE(Route(kOnDock).OverDock);
  EXPECT_TRUE(Route(kBottomEdge).OverDock);
  EXPECT_TRUE(Route({500, 790}).OverDock);
  EXPECT_TRUE(Route({400, 708}).OverDock);
  EXPECT_FALSE(Route(kAboveDock).OverDock);
  EXPECT_FALSE(Route({500, 791}).OverDock);
  EXPECT_FALSE(Route(kBesidePanel).OverDock);
  EXPECT_FALSE(Route({600, 750}).OverDock);
}

// A running resize comes first, so it goes on even with the menu shown. Without one, a glide or
// the menu keeps the hover from changing under them.
TEST_F(PointerReportTest, OverTheDockThePointerHoversResizesOrWaits) {
  struct Case {
    std::string_view name;
    bool resizing;
    bool glide;
    bool menu;
    BandAction action;
  };
  const Case cases[] = {
      {"hover", false, false, false, BandAction::Hover},
      {"resizing", true, false, false, BandAction::ResizeStep},
      {"resizing with the menu", true, false, true, BandAction::ResizeStep},
      {"glide running", false, true, false, BandAction::None},
      {"menu shown", false, false, true, BandAction::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    state_.Resizing = c.resizing;
    facts_.GlideRunning = c.glide;
    facts_.DockMenuShown = c.menu;
    EXPECT_EQ(Route(kOnDock).Action, c.action);
  }
}

// Only a dock that is waiting to hide or already sinking has to be called back, and only if
// auto-hide is on. Once its window is invisible, the band no longer counts and the pointer has to
// touch the bottom edge; the windows are then made visible as well.
TEST_F(PointerReportTest, AHidingDockComesBackAtOnce) {
  struct Case {
    std::string_view name;
    HideState hide;
    int32_t hideIn;
    bool visible;
    PointerPoint at;
    bool show;
    bool makeVisible;
  };
  const Case cases[] = {
      {"shown", HideState::Shown, 2, true, kOnDock, false, false},
      {"waiting", HideState::WaitingToHide, 2, true, kOnDock, true, false},
      {"sinking", HideState::Hiding, 2, true, kOnDock, true, false},
      {"showing", HideState::Showing, 2, true, kOnDock, false, false},
      {"no auto-hide", HideState::Hiding, 0, true, kOnDock, false, false},
      {"sunk, above the edge", HideState::Hiding, 2, false, kOnDock, false, false},
      {"sunk, at the edge", HideState::Hiding, 2, false, kBottomEdge, true, true},
      {"sinking, at the edge", HideState::Hiding, 2, true, kBottomEdge, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All three inputs are set in each case, because the fixture is shared by the whole loop.
    state_.Hide = c.hide;
    options_.PanelHideIn = c.hideIn;
    facts_.DockWindowVisible = c.visible;
    const PointerRoute route = Route(c.at);
    EXPECT_EQ(route.ShowAtOnce, c.show);
    EXPECT_EQ(route.MakeWindowsVisible, c.makeVisible);
  }
}

// Needs the option, the bottom edge and a dock that is not kept above other windows already; with
// ShowAbove set there is nothing to bring forward.
TEST_F(PointerReportTest, TheBottomEdgeBringsTheDockForwardWhenAskedTo) {
  struct Case {
    bool autoShow;
    bool showAbove;
    PointerPoint at;
    bool foreground;
  };
  const Case cases[] = {{true, false, kBottomEdge, true},
                        {true, false, kOnDock, false},
                        {false, false, kBottomEdge, false},
                        {true, true, kBottomEdge, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.autoShow << c.showAbove << " y " << c.at.Y);
    options_.AutoShowDock = c.autoShow;
    options_.ShowAbove = c.showAbove;
    EXPECT_EQ(Route(c.at).ForceForeground, c.foreground);
  }
}

// Each case after the first changes one fact and that alone stops the arming. A dock already
// waiting is not armed again, which would start its delay over.
TEST_F(PointerReportTest, OffTheDockItArmsTheAutoHideOnlyWhenNothingKeepsTheDock) {
  struct Case {
    std::string_view name;
    bool visible;
    HideState hide;
    int32_t hideIn;
    bool editor;
    OpenStacks stacks;
    bool menu;
    bool armed;
  };
  const Case cases[] = {
      {"plain", true, HideState::Shown, 2, false, OpenStacks::None, false, true},
      {"invisible", false, HideState::Shown, 2, false, OpenStacks::None, false, false},
      {"waiting already", true, HideState::WaitingToHide, 2, false, OpenStacks::None, false, false},
      {"no auto-hide", true, HideState::Shown, 0, false, OpenStacks::None, false, false},
      {"editor open", true, HideState::Shown, 2, true, OpenStacks::None, false, false},
      {"stack open", true, HideState::Shown, 2, false, OpenStacks::Some, false, false},
      {"menu shown", true, HideState::Shown, 2, false, OpenStacks::None, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    facts_.DockWindowVisible = c.visible;
    state_.Hide = c.hide;
    options_.PanelHideIn = c.hideIn;
    facts_.EditorVisible = c.editor;
    facts_.Stacks = c.stacks;
    facts_.DockMenuShown = c.menu;
    EXPECT_EQ(Route(kAboveDock).ArmAutoHide, c.armed);
    // Over the dock the auto-hide must stay unarmed whatever the other facts say, or the dock
    // would sink under the pointer.
    EXPECT_FALSE(Route(kOnDock).ArmAutoHide);
  }
}

// Needs the button down, a pressed item and no shell drag yet. The last condition matters because
// reports keep coming while the pointer is outside, and a second one must not start a second drag.
TEST_F(PointerReportTest, LeavingWithTheButtonHeldOnAnItemDragsItOff) {
  struct Case {
    std::string_view name;
    bool buttonDown;
    bool pressed;
    bool shellDragging;
    bool dragOff;
  };
  const Case cases[] = {
      {"held on an item", true, true, false, true},
      {"released", false, true, false, false},
      {"nothing pressed", true, false, false, false},
      {"already dragging to the shell", true, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    state_.ButtonDown = c.buttonDown;
    state_.ShellDragging = c.shellDragging;
    items_.Refs.PressedItem = c.pressed ? item_ : nullptr;
    // The point is beside the panel at icon height, so leaving sideways counts as well as leaving
    // upwards.
    EXPECT_EQ(Route(kBesidePanel).DragOff, c.dragOff);
    EXPECT_FALSE(Route(kOnDock).DragOff);
  }
}

// A fade needs a hovered item to shrink. Reports go on arriving off the dock, so one that comes
// during the fade must not start it again, and an open menu holds the magnification as it is.
TEST_F(PointerReportTest, LeavingFadesTheMagnificationOutOnce) {
  struct Case {
    std::string_view name;
    bool hover;
    bool fading;
    bool menu;
    bool fade;
  };
  const Case cases[] = {
      {"hovering", true, false, false, true},
      {"nothing hovered", false, false, false, false},
      {"fading already", true, true, false, false},
      {"menu shown", true, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    items_.Refs.HoverItem = c.hover ? item_ : nullptr;
    facts_.LeaveFadeRunning = c.fading;
    facts_.DockMenuShown = c.menu;
    EXPECT_EQ(Route(kAboveDock).StartLeaveFade, c.fade);
  }
}

// The three numbers are planted so that any reset shows. Over the dock they have to survive; off
// it LastHoverX goes back to -1, which the dead zone reads as no last position, so the first move
// on return is processed wherever it lands.
TEST_F(PointerReportTest, TheRouteResetsTheHoverStateOnlyOffTheDock) {
  items_.Refs.HoverItem = item_;
  state_.LastHoverX = 480;
  state_.ZoomStep = 2;
  state_.CaptionAlpha = 90;
  ApplyRouteState(state_, Route(kOnDock));
  EXPECT_EQ(state_.LastHoverX, 480);
  EXPECT_EQ(state_.ZoomStep, 2);

  ApplyRouteState(state_, Route(kAboveDock));
  EXPECT_EQ(state_.LastHoverX, -1);
  EXPECT_EQ(state_.ZoomStep, 0);
  EXPECT_EQ(state_.CaptionAlpha, 255);

  // ZoomStep is raised again because the call before cleared it.
  state_.ZoomStep = 2;
  facts_.LeaveFadeRunning = true;
  ApplyRouteState(state_, Route(kAboveDock));
  EXPECT_EQ(state_.ZoomStep, 2) << "a running fade is not restarted";
}

// The new size is the old one plus the pixels moved up: 48 + 10 = 58. Sizes from 32 to 500 are
// accepted, both ends included, and anything beyond gives no step instead of a clamped one. With
// magnification on, the large size is raised to match when the icon outgrows it.
TEST(ResizeStepTest, DraggingASeparatorUpGrowsTheIcons) {
  struct Case {
    std::string_view name;
    int32_t icon;
    int32_t large;
    bool magnification;
    int32_t up;  // pixels the pointer moved up from the anchor
    std::optional<int32_t> size;
    int32_t newLarge;
  };
  const Case cases[] = {
      {"up 10", 48, 68, true, 10, 58, 68},
      {"down 10", 48, 68, true, -10, 38, 68},
      {"past the large size", 48, 68, true, 30, 78, 78},
      {"past it without magnification", 48, 68, false, 30, 78, 68},
      {"up to 500", 480, 500, true, 20, 500, 500},
      {"beyond 500", 480, 500, true, 21, std::nullopt, 0},
      {"down to 32", 48, 68, true, -16, 32, 68},
      {"down to 31", 48, 68, true, -17, std::nullopt, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LayoutInput input = Input();
    input.IconSize = c.icon;
    input.LargeIconSize = c.large;
    input.Magnification = c.magnification;
    // Screen y grows downwards, so moving up by 10 means going from 700 to 690. The x also changes
    // by 10 and must have no effect.
    const std::optional<ResizeOutcome> step = ResizeStep(input, {300, 700}, {310, 700 - c.up});
    // Has to be an ASSERT: the lines below read both values, and a mismatch would dereference an
    // empty one.
    ASSERT_EQ(step.has_value(), c.size.has_value());
    if (!step)
      continue;
    EXPECT_EQ(step->IconSize, *c.size);
    EXPECT_EQ(step->LargeIconSize, c.newLarge);
    // The height follows the large size even without magnification. For a large size of 78 it is
    // 78 + 155 = 233, so the top is 790 - 233 = 557 while the bottom stays at 790.
    const int32_t height = c.newLarge + 155;
    EXPECT_EQ(step->WindowBounds, (Rect{0, 800 - 10 - height, 1000, 800 - 10}));
  }
}

TEST(ResizeStepTest, ApplyingAStepSetsEverySizeAndMovesTheAnchor) {
  DockOptions options;
  options.ConfiguredIconSize = 48;
  options.LargeIconSize = 68;
  DockState state;
  // Differs from the configured 48 on purpose, so the test shows that both sizes are set to the
  // new value.
  state.IconSize = 40;
  PointerState pointer;
  const ResizeOutcome step{72, 72, Rect{0, 563, 1000, 790}};
  ApplyResizeStep(step, {310, 680}, options, state, pointer);
  EXPECT_EQ(options.ConfiguredIconSize, 72);
  EXPECT_EQ(options.LargeIconSize, 72);
  EXPECT_EQ(state.IconSize, 72);
  // Each step is measured from the anchor, so it has to move to the pointer; otherwise the next
  // step would add the same distance again.
  EXPECT_EQ(pointer.ResizeAnchor, (PointerPoint{310, 680}));
}

}  // namespace
}  // namespace qv
