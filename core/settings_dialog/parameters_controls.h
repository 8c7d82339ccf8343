#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "core/config/text_keys.h"

// The settings dialog's controls: which option each one edits, its range,
// the dialog's own default and the text that labels it. The window builds
// its controls from these tables and the tests check them against the same.
namespace qv {

enum class ParametersPage { Icons, Panel, Stack, Other, Sounds, FileTypes, About };

// How a slider's position turns into the stored option and back.
enum class SliderMapping {
  Plain,     // stored = position
  Percent,   // stored = round(position * 255 / 100), an opacity byte
  Inverted,  // stored = 110 - position
  Doubled,   // stored = 2 * position
};

// Where a slider takes its value from when the dialog is shown: most read
// their option, four start from what the dock holds now.
enum class SliderSource {
  Option,
  DockIconSize,
  DockLargeIconSize,
  DockPanelHideIn,
  DockMaxGridItems
};

enum class LabelStyle {
  Plain,    // the text as it is
  Pattern,  // the text with the shown number filled in
};

struct SliderDef {
  std::string_view Name;
  ParametersPage Page;
  std::string_view Key;
  int Min;
  int Max;
  int Default;  // stored form
  SliderMapping Mapping;
  SliderSource Source;
  TextId Label;
  LabelStyle Style;
};

struct CheckDef {
  std::string_view Name;
  ParametersPage Page;
  std::string_view Key;  // empty for the change kinds, which share one option
  bool Default;
  TextId Label;
  uint32_t ChangeKind;  // a ChangeKind bit for the four change boxes, else 0
};

enum class RadioValue { Boolean, Integer };

// Two radio buttons for one option: the first writes 0 (false), the second
// 1 (true).
struct RadioPairDef {
  std::array<std::string_view, 2> Names;
  ParametersPage Page;
  std::string_view Key;
  RadioValue Kind;
  int Default;
  // Captions: a text id, or the fixed text when the id is missing.
  std::array<std::optional<TextId>, 2> Labels;
  std::array<std::string_view, 2> FixedLabels;
  // The label of the section the pair sits in, when it has one.
  std::optional<TextId> Section;
  // Set in this step of the showing (3, 5 or 7).
  int FillStep;
};

struct Rgb {
  int Red = 0;
  int Green = 0;
  int Blue = 0;
  bool operator==(const Rgb&) const = default;
};

struct SwatchDef {
  std::string_view Name;
  std::array<std::string_view, 3> Keys;  // red, green, blue
  Rgb Default;
  TextId Label;
};

// The navigation items, in their order, with the page each one shows.
struct PageDef {
  ParametersPage Page;
  std::string_view Name;  // also the item's name in the navigation
  int Group;              // 1 or 2
  TextId Caption;
  std::string_view Picture;   // below the program folder
  std::string_view Fallback;  // the caption where the language has none
};

std::span<const SliderDef> ParameterSliders();
std::span<const CheckDef> ParameterChecks();
std::span<const RadioPairDef> ParameterRadioPairs();
std::span<const SwatchDef> ParameterSwatches();
std::span<const PageDef> ParameterPages();

const SliderDef* FindSlider(std::string_view name);
const CheckDef* FindCheck(std::string_view name);
const RadioPairDef* FindRadioPair(std::string_view key);
const SwatchDef* FindSwatch(std::string_view name);

// The option value a slider at `position` writes.
int StoredFromPosition(SliderMapping mapping, int position);
// The position that shows `stored`, before the slider's range clamps it.
int PositionFromStored(SliderMapping mapping, int stored);
// The large icon size never goes below the icon size: moving that slider
// moves the large one's lower end with it.
struct SliderRange {
  int Min;
  int Max;
};
SliderRange LargeIconRange(int iconSizePosition);

inline constexpr std::string_view kIconSizeSlider = "TrackBar1";
inline constexpr std::string_view kLargeIconSlider = "TrackBar2";
inline constexpr std::string_view kMaxGridItemsSlider = "TrackBar15";

// The eleven sound rows' captions follow the events' order.
inline constexpr TextId kFirstSoundText = TextId::SndOnClick;

// The four file-type boxes: option key and fixed label.
struct FileTypeDef {
  std::string_view Name;
  std::string_view Key;
  std::string_view Label;
  std::string_view Default;
};
std::span<const FileTypeDef> ParameterFileTypes();

}  // namespace qv
