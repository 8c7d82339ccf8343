#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "core/config/change_kinds.h"
#include "core/settings_dialog/parameters_controls.h"

namespace qv {

class TSettings;
class TLanguages;

// What the dock holds now, where the dialog starts from that rather than
// from the options file.
struct ParametersFigures {
  int ConfiguredIconSize = 50;
  int LargeIconSize = 70;
  int PanelHideIn = 0;
  int MaxGridItems = 80;
};

// The dialog's controls as the form sees them. Controls are named as in the
// control tables; radio pairs by their option key.
class ParametersView {
 public:
  virtual ~ParametersView() = default;
  // Edit1..Edit4 in the order of ParameterFileTypes.
  virtual void ShowFileTypes(const std::array<std::string, 4>& lists) = 0;
  virtual void ShowSliderRange(std::string_view slider, SliderRange range) = 0;
  virtual void ShowSliderPosition(std::string_view slider, int position) = 0;
  virtual void ShowChecked(std::string_view box, bool checked) = 0;
  // 0 for the pair's first button, 1 for its second.
  virtual void ShowRadio(std::string_view key, int chosen) = 0;
  virtual void ShowSwatch(std::string_view swatch, Rgb colour) = 0;
  // The caption of a control itself (check box, radio button, button).
  virtual void ShowCaption(std::string_view control, const std::string& text) = 0;
  // The label beside a control: a slider's, a swatch's, the section label
  // of a radio pair or of the change boxes (named by its first control),
  // the language list's.
  virtual void ShowLabel(std::string_view control, const std::string& text) = 0;
  virtual void ShowHeading(ParametersPage page, const std::string& text) = 0;
  virtual void ShowGroupCaptions(const std::string& first, const std::string& second) = 0;
  virtual void SelectSkinFile(const std::string& fileName) = 0;
};

// What the showing needs besides the options.
struct FillContext {
  ParametersFigures Figures;
  bool AutostartLinkExists = false;
  std::string LoadedSkinFile;  // file name only
};

inline constexpr std::string_view kAutostartBox = "CheckBox24";
inline constexpr std::string_view kLanguageList = "ComboBox3";

// The dialog's state and the handlers of its option controls. Every control
// change, the user's or the showing's, goes through the same handler, which
// writes the shown value into the options in memory: that is how a value
// out of range in the file comes back normalised.
class TParametersForm {
 public:
  TParametersForm(TSettings& settings, const TLanguages& languages, ParametersView& view)
      : settings_(settings), languages_(languages), view_(view) {}

  // The showing: fills every control from the options.
  void Fill(const FillContext& context);
  // Every label, caption and heading from the language now loaded.
  void ApplyTexts();

  // The user moved, clicked or chose; the view shows it already.
  void SliderMoved(std::string_view slider, int position);
  void CheckClicked(std::string_view box, bool checked);
  void RadioChosen(std::string_view key, int chosen);
  void SwatchChosen(std::string_view swatch, Rgb colour);

  int SliderPosition(std::string_view slider) const;
  SliderRange RangeOf(std::string_view slider) const;
  ChangeKindSet ChangeKinds() const { return changeKinds_; }

 private:
  void FillFileTypes();
  void FillSliders(const ParametersFigures& figures);
  void FillChecks();
  void FillRadios(int step);
  void FillSwatches();
  // Shows `position` (clamped to the slider's range) and, when that differs
  // from what was shown, runs the slider's handler.
  void SetSlider(const SliderDef& def, int position);
  void SetCheck(const CheckDef& def, bool checked);
  void SetRadio(const RadioPairDef& def, int chosen);
  void OnSlider(const SliderDef& def);
  void OnCheck(const CheckDef& def);
  void OnRadio(const RadioPairDef& def);
  void ShowSliderLabel(const SliderDef& def);
  std::string Text(TextId id) const;

  TSettings& settings_;
  const TLanguages& languages_;
  ParametersView& view_;
  // What the controls show. A slider absent here shows nothing yet, so the
  // first showing runs every slider's handler.
  std::map<std::string_view, int> sliders_;
  std::map<std::string_view, SliderRange> ranges_;
  std::map<std::string_view, bool> checks_;
  std::map<std::string_view, int> radios_;
  ChangeKindSet changeKinds_ = 0;
};

}  // namespace qv
