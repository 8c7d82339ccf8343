#pragma once

#include <cstdint>
#include <vector>

#include "core/config/change_kinds.h"
#include "core/config/settings_store.h"

namespace qv {

// The options the dock window holds, one field per option key in the order
// the options file is read, followed by the state derived from them.
// Opacities given in percent in the file are held as opacity bytes.
struct DockOptions {
  uint8_t PanelOpacity = 0;           // "transpanel"
  uint8_t ReflectionOpacity = 0;      // "icontransreflection"
  int32_t PanelHideIn = 0;            // "panelhidein", seconds
  int32_t ConfiguredIconSize = 0;     // "iconsize"
  int32_t LargeIconSize = 0;          // "iconlargesize"
  bool WindowsReflection = false;     // "windowsreflection", always held false
  int32_t MaxStacksIcon = 0;          // "maxstacksicon"
  bool ShowIndicators = false;        // "showindicators"
  bool HideStacks = false;            // "hidestacks"
  int32_t IconReflectionSpace = 0;    // "iconreflectionspace"
  int32_t PanelOffset = 0;            // "paneloffset"
  bool MinimizeIntoDock = false;      // "minimizeintodock"
  int32_t MinWindowStepCount = 0;     // "minwindowstepcount"
  uint8_t MinimizeEffect = 0;         // "minizeffect": 0 Default, 1 Genie
  ChangeKindSet ChangeKinds = 0;      // "changesupport", decoded
  bool ShowAbove = false;             // "showabove"
  bool AutoResizeDock = false;        // "autoresizedock"
  int32_t PreviewTimeStart = 0;       // "previewtimestart", percent
  int32_t GridIconSize = 0;           // "gridiconsize"
  int32_t FanItemSize = 0;            // "fanitemsize"
  bool AutoShowDock = false;          // "autoshowdock"
  bool ShowIconShadow = false;        // "showiconshadow"
  bool Dock3D = false;                // "dock3d"
  int32_t MaxGridItems = 0;           // "maxgriditems"
  bool PreviewWholeGridText = false;  // "previewwholegridtext"
  bool UsePoof = false;               // "usepoof"
  int32_t BorderIcon = 0;             // "bordericon"
  uint8_t StackShowAlpha = 0;         // "stackshowalpha"
  uint8_t StackGridTrans = 0;         // "stackgridtrans"
  int32_t StackGridStep = 0;          // "stackgridstep"
  int32_t StackFanStep = 0;           // "stackfanstep"
  int32_t OnClickIcon = 0;            // "onclickicon"
  int32_t IconMirrorBlurValue = 0;    // "iconmirrorblurvalue", percent
  bool EnableMagnification = false;   // "enablemagnification"
  bool EnableHoverItem = false;       // "enablehoveritem"
  uint8_t GridHoverA = 0;             // "gridhovera"
  uint8_t GridHoverR1 = 0, GridHoverG1 = 0, GridHoverB1 = 0;  // "gridhoverr1" ...
  uint8_t GridHoverR2 = 0, GridHoverG2 = 0, GridHoverB2 = 0;
  uint8_t GridHoverR3 = 0, GridHoverG3 = 0, GridHoverB3 = 0;

  // Derived by every load. The resting icon size in use, which auto-resize
  // lowers, is the dock's state, not an option.
  std::vector<uint8_t> GridFadeTable;  // StackGridStep + 1 opacities

  bool operator==(const DockOptions&) const = default;
};

struct LoadedOptions {
  DockOptions Options;
  SettingsLoadResult Load = SettingsLoadResult::Missing;
};

// Loads the file, then reads the options as ReadOptions does.
LoadedOptions LoadOptions(TSettings& settings);

// Reads every option with its default, brings out-of-range values back and
// builds the derived state. Missing keys gain empty elements.
DockOptions ReadOptions(TSettings& settings);

// Writes the options into the document (opacities back as percent) ...
void WriteOptions(const DockOptions& options, TSettings& settings);
// ... and then saves the file.
io::WriteResult SaveOptions(const DockOptions& options, TSettings& settings);

// The opacity of an icon while it is dragged, read at use.
uint8_t TransMoveItemOpacity(TSettings& settings);

}  // namespace qv
