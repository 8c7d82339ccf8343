/*
 * Gathers an item's and the dock's settings into one setup, then answers from such values which
 * view is drawn and how many steps its animation takes.
 */
#include "core/stacks/stack_window_setup.h"

namespace qv {

StackWindowSetup CopyStackSetup(const TDock& item, const DockOptions& options, int32_t iconSize) {
  StackWindowSetup setup;
  // Kept as requested, because auto depends on the number of entries, which ResolveView is given
  // separately.
  setup.RequestedView = item.StackShow;
  setup.MaxFanItems = options.MaxStacksIcon;
  setup.GridIconSize = options.GridIconSize;
  setup.FanItemSize = options.FanItemSize;
  setup.FanSteps = options.StackFanStep;
  setup.GridSteps = options.StackGridStep;
  setup.ShowAlpha = options.StackShowAlpha;
  setup.ShowIconShadow = options.ShowIconShadow;
  setup.EnableHoverItem = options.EnableHoverItem;
  setup.WholeGridCaptions = options.PreviewWholeGridText;
  setup.HoverAlpha = options.GridHoverA;
  const uint8_t rgb[3][3] = {{options.GridHoverR1, options.GridHoverG1, options.GridHoverB1},
                             {options.GridHoverR2, options.GridHoverG2, options.GridHoverB2},
                             {options.GridHoverR3, options.GridHoverG3, options.GridHoverB3}};
  for (int i = 0; i < 3; ++i) {
    for (int c = 0; c < 3; ++c)
      setup.HoverRgb[i][c] = rgb[i][c];
  }
  setup.IconSize = iconSize;
  setup.FolderStack = IsFolderStack(item);
  setup.GridFadeTable = options.GridFadeTable;
  return setup;
}

StackView ResolveView(uint8_t requested, std::size_t entries, int32_t maxFanItems) {
  if (requested == static_cast<uint8_t>(StackView::Fan))
    return StackView::Fan;
  if (requested == static_cast<uint8_t>(StackView::Grid))
    return StackView::Grid;
  // A negative limit is ruled out before the cast, which would turn it into a huge number that any
  // stack fits. With a limit of 10, ten entries still give the fan and eleven the grid.
  const bool fits = maxFanItems >= 0 && entries <= static_cast<std::size_t>(maxFanItems);
  return fits ? StackView::Fan : StackView::Grid;
}

int32_t StepsOf(const StackWindowSetup& setup, StackView view) {
  return view == StackView::Fan ? setup.FanSteps : setup.GridSteps;
}

bool IsFolderStack(const TDock& item) {
  // The folder flag counts for stacks alone; on another item it has no effect.
  return item.IsStack && item.StackIsFolder;
}

}  // namespace qv
