/*
 * Describes the controls of the settings dialog as constant tables and converts between slider
 * positions and stored values. The Parameter functions hand out whole tables, in row order, while
 * the Find functions return a single row or null. A slider row names its SliderMapping, which
 * StoredFromPosition applies on the way to the settings and PositionFromStored undoes on the way
 * back. Nothing here changes at run time, so the functions can be called in any order.
 */
#include "core/settings_dialog/parameters_controls.h"

#include <algorithm>

#include "core/config/change_kinds.h"
#include "core/dock/file_class.h"
#include "core/util/rounding.h"

namespace qv {
namespace {

using P = ParametersPage;
using M = SliderMapping;
using S = SliderSource;
using L = LabelStyle;

// In the order the showing fills them: the four that follow the dock come
// first, and the icon size before the large icon size, whose lower end it
// sets.
constexpr SliderDef kSliders[] = {
    {"TrackBar1", P::Icons, "iconsize", 32, 500, 50, M::Plain, S::DockIconSize, TextId::IconSize,
     L::Pattern},
    {"TrackBar2", P::Icons, "iconlargesize", 32, 500, 70, M::Plain, S::DockLargeIconSize,
     TextId::IconLargeSize, L::Pattern},
    {"TrackBar6", P::Panel, "panelhidein", 0, 3600, 0, M::Plain, S::DockPanelHideIn,
     TextId::PanelHideIn, L::Pattern},
    {"TrackBar15", P::Stack, "maxgriditems", 1, 200, 80, M::Plain, S::DockMaxGridItems,
     TextId::MaxGridItems, L::Pattern},
    {"TrackBar4", P::Panel, "transpanel", 0, 100, 70, M::Plain, S::Option, TextId::TransPanel,
     L::Pattern},
    {"TrackBar5", P::Stack, "maxstacksicon", 8, 18, 10, M::Plain, S::Option, TextId::MaxStackIcons,
     L::Pattern},
    {"TrackBar7", P::Icons, "icontransreflection", 0, 100, 70, M::Plain, S::Option,
     TextId::TransReflectIcon, L::Pattern},
    {"TrackBar8", P::Icons, "iconreflectionspace", -20, 20, 0, M::Plain, S::Option,
     TextId::SpaceReflectIcon, L::Pattern},
    {"TrackBar3", P::Panel, "paneloffset", 0, 100, 0, M::Plain, S::Option, TextId::SpacePanelScreen,
     L::Pattern},
    {"TrackBar9", P::Other, "minwindowstepcount", 10, 100, 20, M::Inverted, S::Option,
     TextId::SpeedMinimization, L::Plain},
    {"TrackBar10", P::Icons, "transmoveitem", 0, 100, 70, M::Plain, S::Option,
     TextId::TransMoveItem, L::Pattern},
    {"TrackBar11", P::Other, "previewtimestart", 0, 100, 50, M::Plain, S::Option,
     TextId::PreviewTimeStart, L::Pattern},
    {"TrackBar12", P::Stack, "gridiconsize", 40, 150, 70, M::Plain, S::Option, TextId::GridCellSize,
     L::Pattern},
    {"TrackBar13", P::Stack, "gridhovera", 0, 100, 255, M::Percent, S::Option, TextId::Transparency,
     L::Pattern},
    {"TrackBar14", P::Stack, "fanitemsize", 40, 150, 70, M::Plain, S::Option, TextId::FanItemSize,
     L::Pattern},
    {"TrackBar16", P::Icons, "bordericon", 0, 10, 0, M::Doubled, S::Option, TextId::BorderIcon,
     L::Pattern},
    {"TrackBar17", P::Stack, "stackfanstep", 5, 200, 8, M::Plain, S::Option, TextId::StackFanStep,
     L::Plain},
    {"TrackBar18", P::Stack, "stackgridstep", 5, 200, 11, M::Plain, S::Option,
     TextId::StackGridStep, L::Plain},
    {"TrackBar19", P::Stack, "stackshowalpha", 0, 100, 100, M::Percent, S::Option,
     TextId::StackShowAlpha, L::Pattern},
    {"TrackBar20", P::Stack, "stackgridtrans", 0, 100, 140, M::Percent, S::Option,
     TextId::StackGridTrans, L::Pattern},
    {"TrackBar21", P::Icons, "iconmirrorblurvalue", 0, 100, 80, M::Plain, S::Option,
     TextId::IconMirrorBlurValue, L::Pattern},
};

// In the order of the showing's check-box step.
constexpr CheckDef kChecks[] = {
    {"CheckBox25", P::Panel, "autoresizedock", false, TextId::AutoResizeDock, 0},
    {"CheckBox26", P::Icons, "enablemagnification", false, TextId::EnableMagnification, 0},
    {"CheckBox1", P::Other, "showindicators", true, TextId::ShowIndicators, 0},
    {"CheckBox2", P::Stack, "hidestacks", true, TextId::HideStack, 0},
    {"CheckBox3", P::Other, "minimizeintodock", false, TextId::MinimizeIntoDock, 0},
    {"CheckBox4", P::Other, "", false, TextId::Added, kChangeAdded},
    {"CheckBox5", P::Other, "", false, TextId::Removed, kChangeRemoved},
    {"CheckBox6", P::Other, "", false, TextId::Modified, kChangeModified},
    {"CheckBox7", P::Other, "", false, TextId::Renamed, kChangeName},
    {"CheckBox8", P::Panel, "showabove", false, TextId::ShowAbove, 0},
    {"CheckBox9", P::Stack, "enablehoveritem", false, TextId::EnableHoverItem, 0},
    {"CheckBox10", P::Panel, "autoshowdock", true, TextId::AutoShowDock, 0},
    {"CheckBox11", P::Icons, "showiconshadow", true, TextId::ShowIconShadow, 0},
    {"CheckBox12", P::Stack, "previewwholegridtext", false, TextId::PreviewWholeGridText, 0},
};

// Rows are filled by position, so they must follow the field order of RadioPairDef. A pair either
// has text ids for its two captions or literal captions such as "2D" and "3D"; the other two
// places are then std::nullopt or empty strings. The dock3d pair also has no text id for the
// group.
constexpr RadioPairDef kRadioPairs[] = {
    {{"RadioButton1", "RadioButton2"},
     P::Other,
     "minizeffect",
     RadioValue::Integer,
     0,
     {std::nullopt, std::nullopt},
     {"Default", "Genie"},
     TextId::Minimization,
     3},
    {{"RadioButton3", "RadioButton4"},
     P::Panel,
     "dock3d",
     RadioValue::Boolean,
     1,
     {std::nullopt, std::nullopt},
     {"2D", "3D"},
     std::nullopt,
     5},
    {{"RadioButton5", "RadioButton6"},
     P::Other,
     "usepoof",
     RadioValue::Boolean,
     0,
     {TextId::CreateLink, TextId::UsePoof},
     {"", ""},
     TextId::IconDropOut,
     5},
    {{"RadioButton7", "RadioButton8"},
     P::Other,
     "onclickicon",
     RadioValue::Integer,
     0,
     {TextId::OnlyRun, TextId::ActivateRun},
     {"", ""},
     TextId::OnClickIcon,
     7},
};

// One swatch stands for three settings keys, one per colour channel, so reading or storing its
// colour takes all three. The numbers are in the same order as the keys.
constexpr SwatchDef kSwatches[] = {
    {"Image2", {"gridhoverr1", "gridhoverg1", "gridhoverb1"}, {80, 80, 80}, TextId::FirstColor},
    {"Image3", {"gridhoverr2", "gridhoverg2", "gridhoverb2"}, {192, 192, 192}, TextId::SecondColor},
    {"Image4", {"gridhoverr3", "gridhoverg3", "gridhoverb3"}, {96, 96, 96}, TextId::BorderColor},
};

// The page value in a slider, check box or radio pair row refers to one of these pages. Sounds,
// FileTypes and About have no such rows.
constexpr PageDef kPages[] = {
    {P::Icons, "icons", 1, TextId::Icons, "Images\\Icons.png", "Icons"},
    {P::Panel, "panel", 1, TextId::Panel, "Images\\Panel.png", "Panel"},
    {P::Stack, "stack", 1, TextId::Stack, "Images\\Stack.png", "Stacks"},
    {P::Other, "other", 2, TextId::Other, "Images\\Other.png", "Other"},
    {P::Sounds, "sounds", 2, TextId::Sounds, "Images\\Sounds.png", "Sounds"},
    {P::FileTypes, "filetypes", 2, TextId::FileTypes, "Images\\FileTypes.png", "File types"},
    {P::About, "about", 2, TextId::About, "Images\\About.png", "About"},
};

// The order matters: RunConfirm writes the text of box i under the key of row i, with the boxes
// ordered Edit1 to Edit4. Moving a row would store a list under another type's key, and there must
// be at least as many rows as boxes.
constexpr FileTypeDef kFileTypes[] = {
    {"Edit1", "Video", "Video:", kDefaultVideoList},
    {"Edit2", "Audio", "Audio:", kDefaultAudioList},
    {"Edit3", "Picture", "Picture:", kDefaultPictureList},
    {"Edit4", "Text", "Text:", kDefaultTextList},
};

// Taking the array by reference lets N be deduced and makes the result point into the table
// itself, so it stays valid for the whole run. The match is exact, including case, and the first
// row wins if a name occurs twice.
template <typename T, size_t N>
const T* FindByName(const T (&table)[N], std::string_view name) {
  // The reference is needed because the address of `def` is returned; a copy would be gone after
  // the loop.
  for (const T& def : table)
    if (def.Name == name)
      return &def;
  return nullptr;
}

}  // namespace

// The span views the static table without copying it, so a caller may keep it. The same holds for
// the five functions below.
std::span<const SliderDef> ParameterSliders() {
  return kSliders;
}
std::span<const CheckDef> ParameterChecks() {
  return kChecks;
}
std::span<const RadioPairDef> ParameterRadioPairs() {
  return kRadioPairs;
}
std::span<const SwatchDef> ParameterSwatches() {
  return kSwatches;
}
std::span<const PageDef> ParameterPages() {
  return kPages;
}
std::span<const FileTypeDef> ParameterFileTypes() {
  return kFileTypes;
}

// The argument is the control's name, such as "TrackBar1", not its settings key. An unknown name
// gives null, so test the result before using it.
const SliderDef* FindSlider(std::string_view name) {
  return FindByName(kSliders, name);
}
// Searching by name also finds CheckBox4 to CheckBox7, whose settings key is empty and could not
// tell them apart.
const CheckDef* FindCheck(std::string_view name) {
  return FindByName(kChecks, name);
}
const SwatchDef* FindSwatch(std::string_view name) {
  return FindByName(kSwatches, name);
}
// A pair is found by its settings key because it has two button names and no single Name for
// FindByName to compare.
const RadioPairDef* FindRadioPair(std::string_view key) {
  for (const RadioPairDef& def : kRadioPairs)
    if (def.Key == key)
      return &def;
  return nullptr;
}

// The position is not checked against the slider's range; the caller passes one that the slider
// can take.
int StoredFromPosition(SliderMapping mapping, int position) {
  switch (mapping) {
    case SliderMapping::Percent:
      return static_cast<int>(PercentToOpacity(position));
    case SliderMapping::Inverted:
      // 110 is the sum of the ends of the 10 to 100 range of the one inverted slider, so the range
      // maps onto itself reversed: 10 gives 100 and 20 gives 90. A new range needs a new sum, here
      // and in PositionFromStored.
      return 110 - position;
    case SliderMapping::Doubled:
      return 2 * position;
    case SliderMapping::Plain:
      break;
  }
  return position;
}

// The result is limited to what an int holds, not to the slider's own range, so a stored 900 for a
// plain slider comes back as 900.
int PositionFromStored(SliderMapping mapping, int stored) {
  // Stored values come from a file anyone may edit: work in 64 bits so that
  // an extreme one only ends up clamped.
  const int64_t value = stored;
  int64_t position = value;
  switch (mapping) {
    case SliderMapping::Percent:
      position = OpacityToPercent(value);
      break;
    case SliderMapping::Inverted:
      // In 32 bits this would overflow for INT32_MIN; here it gives 2147483758, which the clamp
      // lowers to 2147483647.
      position = 110 - value;
      break;
    case SliderMapping::Doubled:
      // An odd stored value loses its half: 7 gives position 3, which is stored again as 6.
      position = value / 2;
      break;
    case SliderMapping::Plain:
      break;
  }
  // The template argument is spelled out because the limits are of type int while `position` is 64
  // bits wide, and std::clamp cannot deduce one type from both. After the clamp the cast loses
  // nothing.
  return static_cast<int>(std::clamp<int64_t>(position, INT32_MIN, INT32_MAX));
}

// The low end follows the icon size, so at position 64 the large icon slider runs from 64 to 500,
// and at 500 only one value is left. ResizeStep keeps the same rule while magnification is on. The
// upper end equals kResizeMaxIconSize and the limit in both icon size rows, so these change
// together.
SliderRange LargeIconRange(int iconSizePosition) {
  return {iconSizePosition, 500};
}

}  // namespace qv
