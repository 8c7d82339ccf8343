#pragma once

#include <windows.h>

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/settings_dialog/parameters_controls.h"

namespace qv::win {

enum class ControlKind {
  Heading,  // a page's title
  Label,    // the text beside a control, named "<control>:label"
  Slider,
  Check,
  Radio,
  Button,
  List,  // drop-down list
  Edit,
  Swatch,   // a colour, clicked to choose another
  Play,     // plays a sound row's file
  Preview,  // the skin strip
  Link,     // the home page
  Text,     // fixed text
};

// One control of the dialog in pixels of its page (or of the window for the
// two buttons below the pages), listed in reading order, which is also the
// Tab order.
struct ControlPlace {
  std::string Name;
  std::optional<ParametersPage> Page;  // none: on the window itself
  ControlKind Kind;
  int X, Y, Width, Height;
  std::string Text;  // fixed captions only; the rest come from the language
};

inline constexpr int kClientWidth = 640;
inline constexpr int kClientHeight = 519;
inline constexpr RECT kMenuBounds{0, 0, 140, 480};
inline constexpr RECT kPageBounds{140, 0, 640, 480};

// Every control of the dialog.
const std::vector<ControlPlace>& ParametersLayout();

inline std::string LabelOf(std::string_view control) {
  return std::string(control) + ":label";
}
inline std::string HeadingOf(ParametersPage page) {
  return "Heading" + std::to_string(static_cast<int>(page));
}

// The sound rows' controls, row 0..10.
std::string SoundCheckName(size_t row);
std::string SoundEditName(size_t row);
std::string SoundBrowseName(size_t row);
std::string SoundPlayName(size_t row);

inline constexpr char kAboutText[] =
    "Quorvane Dock. Version 5.2.2\r\nA dock for your programs, documents and folders.";
inline constexpr char kHomePage[] = "https://quorvane.example/dock";

}  // namespace qv::win
