/*
 * Moves the dock's options between the settings document and a DockOptions value. Reading goes
 * through three groups of keys, then one normalising pass that replaces unusable values and builds
 * the grid fade table. Writing puts the same options back into the document, and saving is a
 * separate last step. A lookup creates a missing element, so even reading changes the document and
 * the order of the reads shows in it.
 */
#include "core/config/dock_options.h"

#include "core/config/grid_fade.h"
#include "core/util/rounding.h"

namespace qv {
namespace {

// Percent as an opacity byte; out-of-range percentages keep the low 8 bits.
uint8_t ReadOpacity(TSettings& settings, const char* key, int32_t percent) {
  // The default is a percentage as well, so it passes through the same conversion as a stored
  // value.
  return static_cast<uint8_t>(PercentToOpacity(settings.ReadInteger(key, percent)));
}

// Only the low 8 bits survive: 256 reads as 0 and -1 as 255.
uint8_t ReadByte(TSettings& settings, const char* key, int32_t fallback) {
  return static_cast<uint8_t>(settings.ReadInteger(key, fallback));
}

int32_t ToPercent(uint8_t opacity) {
  return static_cast<int32_t>(OpacityToPercent(opacity));
}

// A value outside the range becomes the fallback, not the nearest bound: a grid icon size of 151
// ends as 70, not 150. Both bounds are accepted.
int32_t InRangeOr(int32_t value, int32_t low, int32_t high, int32_t fallback) {
  return value < low || value > high ? fallback : value;
}

int32_t LowerToEven(int32_t value) {
  return value - (value & 1);
}

// The reads keep the order of the option table, which is also the order in
// which a fresh file lists the options.
void ReadPanel(TSettings& s, DockOptions& o) {
  o.PanelOpacity = ReadOpacity(s, "transpanel", 70);
  o.ReflectionOpacity = ReadOpacity(s, "icontransreflection", 70);
  o.PanelHideIn = s.ReadInteger("panelhidein", 0);
  // A missing key gives 50, while a stored size outside 32 to 500 is replaced by 40 in
  // NormaliseIconSizes. The default here and the fallback there are separate values.
  o.ConfiguredIconSize = s.ReadInteger("iconsize", 50);
  o.LargeIconSize = s.ReadInteger("iconlargesize", 70);
  // Normalise overwrites the value read here, but the read still creates a missing element at this
  // place in the order.
  o.WindowsReflection = s.ReadBool("windowsreflection", true);
  o.MaxStacksIcon = s.ReadInteger("maxstacksicon", 10);
  o.ShowIndicators = s.ReadBool("showindicators", true);
  o.HideStacks = s.ReadBool("hidestacks", true);
  o.IconReflectionSpace = s.ReadInteger("iconreflectionspace", 0);
  o.PanelOffset = s.ReadInteger("paneloffset", 0);
  o.MinimizeIntoDock = s.ReadBool("minimizeintodock", false);
  // The default 0 lies outside the 10 to 100 accepted by NormaliseRanges, so a missing key ends as
  // 20.
  o.MinWindowStepCount = s.ReadInteger("minwindowstepcount", 0);
  o.MinimizeEffect = ReadByte(s, "minizeffect", 0);
  // A missing or empty text selects no kinds of change.
  o.ChangeKinds = TextToChangeKinds(s.ReadString("changesupport", ""));
  o.ShowAbove = s.ReadBool("showabove", false);
  o.AutoResizeDock = s.ReadBool("autoresizedock", false);
}

void ReadStacks(TSettings& s, DockOptions& o) {
  o.PreviewTimeStart = s.ReadInteger("previewtimestart", 50);
  o.GridIconSize = s.ReadInteger("gridiconsize", 70);
  o.FanItemSize = s.ReadInteger("fanitemsize", 70);
  o.AutoShowDock = s.ReadBool("autoshowdock", true);
  o.ShowIconShadow = s.ReadBool("showiconshadow", true);
  o.Dock3D = s.ReadBool("dock3d", true);
  o.MaxGridItems = s.ReadInteger("maxgriditems", 80);
  o.PreviewWholeGridText = s.ReadBool("previewwholegridtext", false);
  o.UsePoof = s.ReadBool("usepoof", false);
  o.BorderIcon = s.ReadInteger("bordericon", 0);
  // This alpha and the next are stored as plain bytes, not as percent like the panel and
  // reflection opacities.
  o.StackShowAlpha = ReadByte(s, "stackshowalpha", 100);
  o.StackGridTrans = ReadByte(s, "stackgridtrans", 140);
  o.StackGridStep = s.ReadInteger("stackgridstep", 11);
  o.StackFanStep = s.ReadInteger("stackfanstep", 8);
  o.OnClickIcon = s.ReadInteger("onclickicon", 0);
  o.IconMirrorBlurValue = s.ReadInteger("iconmirrorblurvalue", 80);
  o.EnableMagnification = s.ReadBool("enablemagnification", true);
  o.EnableHoverItem = s.ReadBool("enablehoveritem", false);
}

// These values get no range check later; ReadByte has already cut each to 0 to 255.
void ReadGridHover(TSettings& s, DockOptions& o) {
  o.GridHoverA = ReadByte(s, "gridhovera", 230);
  o.GridHoverR1 = ReadByte(s, "gridhoverr1", 224);
  o.GridHoverG1 = ReadByte(s, "gridhoverg1", 224);
  o.GridHoverB1 = ReadByte(s, "gridhoverb1", 224);
  o.GridHoverR2 = ReadByte(s, "gridhoverr2", 134);
  o.GridHoverG2 = ReadByte(s, "gridhoverg2", 134);
  o.GridHoverB2 = ReadByte(s, "gridhoverb2", 134);
  o.GridHoverR3 = ReadByte(s, "gridhoverr3", 100);
  o.GridHoverG3 = ReadByte(s, "gridhoverg3", 100);
  o.GridHoverB3 = ReadByte(s, "gridhoverb3", 100);
}

// The large size is checked against the resting size after its range check
// but before it is made even; the steps must stay in this order.
void NormaliseIconSizes(DockOptions& o) {
  o.ConfiguredIconSize = InRangeOr(o.ConfiguredIconSize, 32, 500, 40);
  o.LargeIconSize = InRangeOr(o.LargeIconSize, o.ConfiguredIconSize, 500, 40);
  // Lowering to even keeps the order of two sizes, so a large size that passed the check above is
  // still not below the resting size: 51 and 71 become 50 and 70, 51 and 51 become 50 and 50.
  o.ConfiguredIconSize = LowerToEven(o.ConfiguredIconSize);
  o.LargeIconSize = LowerToEven(o.LargeIconSize);
}

void NormaliseRanges(DockOptions& o) {
  o.MaxStacksIcon = InRangeOr(o.MaxStacksIcon, 8, 18, 8);
  o.IconReflectionSpace = InRangeOr(o.IconReflectionSpace, -20, 20, 0);
  o.PanelOffset = InRangeOr(o.PanelOffset, 0, 100, 0);
  o.MinWindowStepCount = InRangeOr(o.MinWindowStepCount, 10, 100, 20);
  o.PreviewTimeStart = InRangeOr(o.PreviewTimeStart, 0, 100, 50);
  o.GridIconSize = InRangeOr(o.GridIconSize, 40, 150, 70);
  o.FanItemSize = InRangeOr(o.FanItemSize, 40, 150, 70);
  // Only the lower end is checked; a large count is kept as it is.
  if (o.MaxGridItems < 1)
    o.MaxGridItems = 80;
  o.BorderIcon = InRangeOr(o.BorderIcon, 0, 20, 0);
  o.OnClickIcon = InRangeOr(o.OnClickIcon, 0, 1, 0);
  o.IconMirrorBlurValue = InRangeOr(o.IconMirrorBlurValue, 0, 100, 80);
}

void Normalise(DockOptions& o) {
  // Whatever the file says, the option is held false, so the next write stores 0.
  o.WindowsReflection = false;
  o.PanelHideIn = InRangeOr(o.PanelHideIn, 0, 3600, 0);
  NormaliseIconSizes(o);
  NormaliseRanges(o);
  // The range check must come before the table is built, because the table has one entry more than
  // the step count. The accepted steps keep it between 6 and 201 entries.
  o.StackGridStep = InRangeOr(o.StackGridStep, 5, 200, 11);
  o.StackFanStep = InRangeOr(o.StackFanStep, 5, 200, 8);
  // With the defaults of 11 steps and opacity 140, entries 0 to 6 are 0 and the rest are 28, 56,
  // 84, 112 and 140.
  o.GridFadeTable = BuildGridFadeTable(o.StackGridStep, o.StackGridTrans);
}

// Existing elements are changed in place, so the order of the writes matters only for keys the
// document lacks.
void WritePanel(const DockOptions& o, TSettings& s) {
  // The opacity bytes must go back as percent, since ReadOpacity converts them again on the next
  // load.
  s.WriteInteger("transpanel", ToPercent(o.PanelOpacity));
  s.WriteInteger("panelhidein", o.PanelHideIn);
  s.WriteInteger("icontransreflection", ToPercent(o.ReflectionOpacity));
  s.WriteInteger("iconsize", o.ConfiguredIconSize);
  s.WriteInteger("iconlargesize", o.LargeIconSize);
  s.WriteBool("windowsreflection", o.WindowsReflection);
  s.WriteBool("showindicators", o.ShowIndicators);
  s.WriteBool("hidestacks", o.HideStacks);
  s.WriteInteger("maxstacksicon", o.MaxStacksIcon);
  s.WriteInteger("gridiconsize", o.GridIconSize);
  s.WriteInteger("fanitemsize", o.FanItemSize);
  s.WriteInteger("iconreflectionspace", o.IconReflectionSpace);
  s.WriteInteger("paneloffset", o.PanelOffset);
  s.WriteBool("minimizeintodock", o.MinimizeIntoDock);
  s.WriteBool("autoresizedock", o.AutoResizeDock);
  s.WriteInteger("minwindowstepcount", o.MinWindowStepCount);
  s.WriteInteger("minizeffect", o.MinimizeEffect);
  // With no kinds set this leaves an empty element, which reads back as no kinds.
  s.WriteString("changesupport", ChangeKindsToText(o.ChangeKinds));
  s.WriteBool("showabove", o.ShowAbove);
  s.WriteInteger("previewtimestart", o.PreviewTimeStart);
  s.WriteBool("autoshowdock", o.AutoShowDock);
  s.WriteBool("showiconshadow", o.ShowIconShadow);
  s.WriteBool("dock3d", o.Dock3D);
}

void WriteStacks(const DockOptions& o, TSettings& s) {
  s.WriteBool("previewwholegridtext", o.PreviewWholeGridText);
  s.WriteBool("usepoof", o.UsePoof);
  s.WriteInteger("bordericon", o.BorderIcon);
  s.WriteInteger("stackgridstep", o.StackGridStep);
  s.WriteInteger("stackfanstep", o.StackFanStep);
  s.WriteInteger("stackshowalpha", o.StackShowAlpha);
  s.WriteInteger("stackgridtrans", o.StackGridTrans);
  s.WriteInteger("onclickicon", o.OnClickIcon);
  s.WriteInteger("iconmirrorblurvalue", o.IconMirrorBlurValue);
  s.WriteBool("enablemagnification", o.EnableMagnification);
  s.WriteBool("enablehoveritem", o.EnableHoverItem);
}

void WriteGridHover(const DockOptions& o, TSettings& s) {
  s.WriteInteger("gridhovera", o.GridHoverA);
  s.WriteInteger("gridhoverr1", o.GridHoverR1);
  s.WriteInteger("gridhoverb1", o.GridHoverB1);
  s.WriteInteger("gridhoverg1", o.GridHoverG1);
  s.WriteInteger("gridhoverr2", o.GridHoverR2);
  s.WriteInteger("gridhoverb2", o.GridHoverB2);
  s.WriteInteger("gridhoverg2", o.GridHoverG2);
  s.WriteInteger("gridhoverr3", o.GridHoverR3);
  s.WriteInteger("gridhoverb3", o.GridHoverB3);
  s.WriteInteger("gridhoverg3", o.GridHoverG3);
  s.WriteInteger("maxgriditems", o.MaxGridItems);
}

}  // namespace

LoadedOptions LoadOptions(TSettings& settings) {
  // Loading must come first, because ReadOptions takes whatever the document holds. When the load
  // fails the document has been reset to an empty root, so the options come out as the normalised
  // defaults.
  SettingsLoadResult load = settings.Load();
  return {ReadOptions(settings), load};
}

DockOptions ReadOptions(TSettings& settings) {
  DockOptions options;
  ReadPanel(settings, options);
  ReadStacks(settings, options);
  ReadGridHover(settings, options);
  // Runs after all three groups, since it compares fields with each other and builds the table
  // from two of them.
  Normalise(options);
  return options;
}

// The fade table is not written; the next read builds it again from the step count and opacity.
void WriteOptions(const DockOptions& options, TSettings& settings) {
  WritePanel(options, settings);
  WriteStacks(options, settings);
  WriteGridHover(options, settings);
}

io::WriteResult SaveOptions(const DockOptions& options, TSettings& settings) {
  WriteOptions(options, settings);
  // After an unreadable file, or with no file name, Save writes nothing to disk, though the
  // document already holds the new values.
  return settings.Save();
}

uint8_t TransMoveItemOpacity(TSettings& settings) {
  // This key is not part of DockOptions, so WriteOptions never sets it, but asking for it creates
  // the element when it is missing.
  return ReadOpacity(settings, "transmoveitem", 70);
}

}  // namespace qv
