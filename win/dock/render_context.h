#pragma once

#include <windows.h>

#include <cstdint>

#include "core/config/dock_options.h"
#include "core/dock/dock_state.h"
#include "core/dock/item_list.h"
#include "core/dock/layout_input.h"
#include "win/skins/skin_loader.h"

namespace qv::win {

// What the renderer reads and writes of the dock window: references to the
// records the dock window owns, and the few flags of other parts that the
// dock window keeps current. Nothing is copied, so whatever the pointer
// handling or an animation changed is what the next draw sees.
struct RenderContext {
  TDockList& Items;
  const DockOptions& Options;
  const TSkinLoader& Skin;
  DockState& State;
  HWND DockWindow = nullptr;   // shows the icon surface
  HWND LayerWindow = nullptr;  // shows the panel surface, under the dock window
  int ScreenWidth = 0;
  int ScreenHeight = 0;
  // A slot is opening or closing (the add or delete animation runs): a full
  // repaint leaves the caption off until it settles.
  bool AddOrDeleteAnimating = false;
  // The dock menu covers the place of the caption bubble.
  bool MenuShown = false;
};

// The geometry's view of the dock as it is now: options, the resting icon
// size, the skin's border and separator widths, the screen and the pointer.
LayoutInput MakeLayoutInput(const RenderContext& context);

// Height of both dock windows and of the surfaces drawn for them.
inline int32_t DockHeightOf(const RenderContext& context) {
  return DockWindowHeight(context.Options.LargeIconSize);
}

}  // namespace qv::win
