#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/config/dock_options.h"
#include "core/dock/dock_item.h"

namespace qv {

// The two views a stack window draws; the menu view has no window.
enum class StackView : uint8_t { Fan = 1, Grid = 2 };

// What a stack window takes from the options when it is made. The window
// keeps these copies for its whole life, so changing the options while it
// is open can neither stretch its animation past its fade table nor leave
// it waiting for a step it can never reach.
struct StackWindowSetup {
  uint8_t RequestedView = 0;  // the item's StackShow: 0 auto, 1 fan, 2 grid
  int32_t MaxFanItems = 10;
  int32_t GridIconSize = 70;
  int32_t FanItemSize = 70;
  int32_t FanSteps = 8;    // T of the fan
  int32_t GridSteps = 11;  // T of the grid
  uint8_t ShowAlpha = 100;
  bool ShowIconShadow = true;
  bool EnableHoverItem = false;
  // A grid caption that was cut shows whole in a label when the pointer
  // rests on its entry ("previewwholegridtext").
  bool WholeGridCaptions = false;
  // The grid's hover highlight: opacity, then top, bottom and outline colour.
  uint8_t HoverAlpha = 230;
  uint8_t HoverRgb[3][3] = {{224, 224, 224}, {134, 134, 134}, {100, 100, 100}};
  int32_t IconSize = 48;  // the dock's resting icon size S
  bool FolderStack = false;
  // One opacity per grid step, 0 .. GridSteps.
  std::vector<uint8_t> GridFadeTable;
};

StackWindowSetup CopyStackSetup(const TDock& item, const DockOptions& options, int32_t iconSize);

// The view in use: "auto" (and any value no window knows) is the grid when
// the entries would not fit into the fan, else the fan.
StackView ResolveView(uint8_t requested, std::size_t entries, int32_t maxFanItems);

// T of the view.
int32_t StepsOf(const StackWindowSetup& setup, StackView view);

// Whether a stack's entries are the files of a folder (its first entry in
// the fan is then the one that opens the folder).
bool IsFolderStack(const TDock& item);

}  // namespace qv
