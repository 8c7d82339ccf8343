/*
 * Builds the table that places the dialog's controls, one function per page, and the names of the
 * sound rows' controls. Each function appends its entries to one shared vector, and BuildLayout
 * calls them in page order and ends with the two window buttons. The order of the appends is the
 * reading and Tab order, so moving a line moves a control in both. An empty text marks a caption
 * that is set later. Sound row names are computed from the row number and must not collide with
 * names used on other pages.
 */
#include "win/settings/parameters_layout.h"

#include <iterator>

#include "core/sound/sound_scheme.h"

namespace qv::win {
namespace {

using P = ParametersPage;
using K = ControlKind;

constexpr int kRow = 22;         // a check box or radio button
constexpr int kSliderStep = 46;  // label, slider and a gap

// A slider with its label above it.
void AddSlider(std::vector<ControlPlace>& out, P page, std::string_view name, int x, int y,
               int width) {
  // The label takes 16 pixels and the slider the next 26, which leaves 4 of kSliderStep as a gap.
  // With y at 92 the label starts at 92, the slider at 108 and the next label at 138.
  out.push_back({LabelOf(name), page, K::Label, x + 6, y, width - 6, 16, ""});
  out.push_back({std::string(name), page, K::Slider, x, y + 16, width, 26, ""});
}

void AddHeading(std::vector<ControlPlace>& out, P page) {
  out.push_back({HeadingOf(page), page, K::Heading, 16, 10, 468, 22, ""});
}

void IconsPage(std::vector<ControlPlace>& out) {
  AddHeading(out, P::Icons);
  out.push_back({"CheckBox26", P::Icons, K::Check, 16, 40, 468, 20, ""});
  out.push_back({"CheckBox11", P::Icons, K::Check, 16, 40 + kRow, 468, 20, ""});
  // The second check box ends at 62 + 20 = 82. Seven sliders follow, the last with its label at 92
  // + 6 * 46 = 368, ending at 410 within the page's 480.
  int y = 92;
  for (std::string_view name : {"TrackBar7", "TrackBar1", "TrackBar2", "TrackBar8", "TrackBar16",
                                "TrackBar10", "TrackBar21"}) {
    AddSlider(out, P::Icons, name, 10, y, 480);
    y += kSliderStep;
  }
}

void PanelPage(std::vector<ControlPlace>& out) {
  AddHeading(out, P::Panel);
  out.push_back({"RadioButton3", P::Panel, K::Radio, 16, 40, 80, 20, "2D"});
  out.push_back({"RadioButton4", P::Panel, K::Radio, 104, 40, 80, 20, "3D"});
  // For a drop-down list the height includes the opened list, so 240 does not overlap the preview
  // while it is closed.
  out.push_back({"ComboBox1", P::Panel, K::List, 16, 68, 372, 240, ""});
  out.push_back({"Button1", P::Panel, K::Button, 396, 67, 88, 24, ""});
  out.push_back({"Image5", P::Panel, K::Preview, 10, 100, 480, 80, ""});
  out.push_back({"CheckBox8", P::Panel, K::Check, 16, 188, 468, 20, ""});
  out.push_back({"CheckBox10", P::Panel, K::Check, 16, 188 + kRow, 468, 20, ""});
  out.push_back({"CheckBox25", P::Panel, K::Check, 16, 188 + 2 * kRow, 468, 20, ""});
  // The third check box starts at 188 + 2 * 22 = 232 and ends at 252, just above the first slider.
  int y = 258;
  for (std::string_view name : {"TrackBar4", "TrackBar6", "TrackBar3"}) {
    AddSlider(out, P::Panel, name, 10, y, 480);
    y += kSliderStep;
  }
}

void StackPage(std::vector<ControlPlace>& out) {
  AddHeading(out, P::Stack);
  out.push_back({"CheckBox2", P::Stack, K::Check, 16, 40, 468, 20, ""});
  out.push_back({"CheckBox12", P::Stack, K::Check, 16, 40 + kRow, 468, 20, ""});
  out.push_back({"CheckBox9", P::Stack, K::Check, 16, 40 + 2 * kRow, 468, 20, ""});
  // The three colours stand side by side at x 16, 176 and 336, each label directly above its
  // swatch.
  int x = 16;
  for (std::string_view name : {"Image2", "Image3", "Image4"}) {
    out.push_back({LabelOf(name), P::Stack, K::Label, x, 112, 150, 16, ""});
    out.push_back({std::string(name), P::Stack, K::Swatch, x, 130, 64, 24, ""});
    x += 160;
  }
  // Two columns, read row by row.
  const std::string_view sliders[] = {"TrackBar13", "TrackBar12", "TrackBar14",
                                      "TrackBar15", "TrackBar17", "TrackBar18",
                                      "TrackBar19", "TrackBar20", "TrackBar5"};
  // Even indexes go left and odd ones right, and i / 2 is the row. Index 3 lands at x 255, y 164 +
  // 46 = 210; index 8, the ninth slider, stands alone on the left at y 164 + 4 * 46 = 348.
  for (size_t i = 0; i < std::size(sliders); ++i)
    AddSlider(out, P::Stack, sliders[i], i % 2 == 0 ? 10 : 255, 164 + int(i / 2) * kSliderStep,
              235);
}

void OtherPage(std::vector<ControlPlace>& out) {
  AddHeading(out, P::Other);
  out.push_back({"CheckBox1", P::Other, K::Check, 16, 40, 468, 20, ""});
  out.push_back({"CheckBox3", P::Other, K::Check, 16, 40 + kRow, 468, 20, ""});
  out.push_back({"CheckBox24", P::Other, K::Check, 16, 40 + 2 * kRow, 468, 20, ""});
  out.push_back({LabelOf("ComboBox3"), P::Other, K::Label, 16, 114, 130, 16, ""});
  out.push_back({"ComboBox3", P::Other, K::List, 150, 110, 220, 240, ""});
  // Left column: minimizing; right column: an icon dragged off the dock.
  out.push_back({LabelOf("RadioButton1"), P::Other, K::Label, 16, 146, 230, 16, ""});
  out.push_back({"RadioButton1", P::Other, K::Radio, 24, 164, 100, 20, "Default"});
  out.push_back({"RadioButton2", P::Other, K::Radio, 130, 164, 100, 20, "Genie"});
  AddSlider(out, P::Other, "TrackBar9", 10, 188, 240);
  out.push_back({LabelOf("RadioButton5"), P::Other, K::Label, 262, 146, 222, 16, ""});
  out.push_back({"RadioButton5", P::Other, K::Radio, 270, 164, 214, 20, ""});
  out.push_back({"RadioButton6", P::Other, K::Radio, 270, 164 + kRow, 214, 20, ""});
  out.push_back({LabelOf("CheckBox4"), P::Other, K::Label, 16, 244, 230, 16, ""});
  out.push_back({"CheckBox4", P::Other, K::Check, 24, 262, 110, 20, ""});
  out.push_back({"CheckBox5", P::Other, K::Check, 134, 262, 110, 20, ""});
  out.push_back({"CheckBox6", P::Other, K::Check, 24, 262 + kRow, 110, 20, ""});
  out.push_back({"CheckBox7", P::Other, K::Check, 134, 262 + kRow, 110, 20, ""});
  out.push_back({LabelOf("RadioButton7"), P::Other, K::Label, 262, 244, 222, 16, ""});
  out.push_back({"RadioButton7", P::Other, K::Radio, 270, 262, 214, 20, ""});
  out.push_back({"RadioButton8", P::Other, K::Radio, 270, 262 + kRow, 214, 20, ""});
  AddSlider(out, P::Other, "TrackBar11", 10, 320, 480);
}

void SoundsPage(std::vector<ControlPlace>& out) {
  AddHeading(out, P::Sounds);
  out.push_back({"ComboBox2", P::Sounds, K::List, 16, 40, 372, 240, ""});
  out.push_back({"Button2", P::Sounds, K::Button, 396, 39, 88, 24, ""});
  // One row every 30 pixels: row 0 is at y 76 and row 10 at 376. Check box, file box, browse
  // button and play button follow one another, so Tab walks along a row before going down.
  for (size_t row = 0; row < kSoundEvents.size(); ++row) {
    const int y = 76 + static_cast<int>(row) * 30;
    out.push_back({SoundCheckName(row), P::Sounds, K::Check, 16, y, 180, 22, ""});
    out.push_back({SoundEditName(row), P::Sounds, K::Edit, 200, y, 222, 22, ""});
    out.push_back({SoundBrowseName(row), P::Sounds, K::Button, 426, y, 28, 22, "..."});
    out.push_back({SoundPlayName(row), P::Sounds, K::Play, 458, y, 26, 22, ""});
  }
}

void FileTypesPage(std::vector<ControlPlace>& out) {
  AddHeading(out, P::FileTypes);
  // Each type takes 52 pixels: a label, its box 18 below, then a gap. Four types leave y at 44 + 4
  // * 52 = 252, which puts the button at 256.
  int y = 44;
  for (const FileTypeDef& def : ParameterFileTypes()) {
    out.push_back(
        {LabelOf(def.Name), P::FileTypes, K::Text, 16, y, 468, 16, std::string(def.Label)});
    out.push_back({std::string(def.Name), P::FileTypes, K::Edit, 16, y + 18, 468, 22, ""});
    y += 52;
  }
  out.push_back({"Button6", P::FileTypes, K::Button, 16, y + 4, 100, 26, ""});
}

void AboutPage(std::vector<ControlPlace>& out) {
  AddHeading(out, P::About);
  out.push_back({"Label31", P::About, K::Text, 16, 44, 468, 48, kAboutText});
  out.push_back({"Label32", P::About, K::Link, 16, 100, 300, 20, kHomePage});
}

std::vector<ControlPlace> BuildLayout() {
  std::vector<ControlPlace> out;
  IconsPage(out);
  PanelPage(out);
  StackPage(out);
  OtherPage(out);
  SoundsPage(out);
  FileTypesPage(out);
  AboutPage(out);
  // Without a page, the position counts from the window. The pages end at y 480, so both buttons
  // sit below them, each 8 pixels from its side: 532 + 100 = 632 of 640.
  out.push_back({"Button5", std::nullopt, K::Button, 8, 487, 100, 25, "Help"});
  out.push_back({"Button3", std::nullopt, K::Button, 532, 487, 100, 25, ""});
  return out;
}

}  // namespace

const std::vector<ControlPlace>& ParametersLayout() {
  // Built on the first call and kept until the program ends, so callers may hold on to the
  // reference.
  static const std::vector<ControlPlace> layout = BuildLayout();
  return layout;
}

// Rows 0 to 10 give CheckBox13 to CheckBox23; CheckBox24 is already taken by the Other page, so a
// twelfth row would collide with it.
std::string SoundCheckName(size_t row) {
  return "CheckBox" + std::to_string(13 + row);
}
std::string SoundEditName(size_t row) {
  return "Edit" + std::to_string(5 + row);
}
// Row 0 breaks the pattern because Button6 is the file types' button. Row 1 gives Button7 and row
// 10 gives Button16.
std::string SoundBrowseName(size_t row) {
  return row == 0 ? "Button4" : "Button" + std::to_string(6 + row);
}
// Starts at Image6, after the swatches Image2 to Image4 and the preview Image5.
std::string SoundPlayName(size_t row) {
  return "Image" + std::to_string(6 + row);
}

}  // namespace qv::win
