#include "core/settings_dialog/parameters_form.h"

#include <algorithm>

#include "core/config/languages.h"
#include "core/config/settings_store.h"
#include "core/sound/sound_scheme.h"
#include "core/text/pattern.h"

namespace qv {

void TParametersForm::Fill(const FillContext& context) {
  FillFileTypes();
  FillSliders(context.Figures);
  changeKinds_ = TextToChangeKinds(settings_.ReadString("changesupport", ""));
  FillRadios(3);
  ApplyTexts();
  FillChecks();
  FillRadios(5);
  FillSwatches();
  FillRadios(7);
  // The box shows what is on disk; its handler would only write the same
  // shortcut again.
  view_.ShowChecked(kAutostartBox, context.AutostartLinkExists);
  view_.SelectSkinFile(context.LoadedSkinFile);
}

void TParametersForm::FillFileTypes() {
  std::array<std::string, 4> lists;
  const auto specs = ParameterFileTypes();
  for (size_t i = 0; i < lists.size(); ++i)
    lists[i] = settings_.ReadString(specs[i].Key, specs[i].Default);
  view_.ShowFileTypes(lists);
}

void TParametersForm::FillSliders(const ParametersFigures& figures) {
  for (const SliderSpec& spec : ParameterSliders()) {
    int stored = spec.Default;
    switch (spec.Source) {
      case SliderSource::DockIconSize:
        stored = figures.ConfiguredIconSize;
        break;
      case SliderSource::DockLargeIconSize:
        stored = figures.LargeIconSize;
        break;
      case SliderSource::DockPanelHideIn:
        stored = figures.PanelHideIn;
        break;
      case SliderSource::DockMaxGridItems:
        stored = settings_.ReadInteger(spec.Key, figures.MaxGridItems);
        break;
      case SliderSource::Option:
        stored = settings_.ReadInteger(spec.Key, spec.Default);
        break;
    }
    SetSlider(spec, PositionFromStored(spec.Mapping, stored));
  }
}

void TParametersForm::FillChecks() {
  for (const CheckSpec& spec : ParameterChecks()) {
    const bool checked = spec.ChangeKind != 0 ? (changeKinds_ & spec.ChangeKind) != 0
                                              : settings_.ReadBool(spec.Key, spec.Default);
    SetCheck(spec, checked);
  }
}

void TParametersForm::FillRadios(int step) {
  for (const RadioPairSpec& spec : ParameterRadioPairs()) {
    if (spec.FillStep != step)
      continue;
    const int value = spec.Kind == RadioValue::Boolean
                          ? (settings_.ReadBool(spec.Key, spec.Default != 0) ? 1 : 0)
                          : settings_.ReadInteger(spec.Key, spec.Default);
    // A number the pair has no button for selects the first one, as the
    // dock reads it.
    SetRadio(spec, value == 1 ? 1 : 0);
  }
}

void TParametersForm::FillSwatches() {
  for (const SwatchSpec& spec : ParameterSwatches()) {
    const auto component = [&](size_t i, int fallback) {
      return std::clamp(settings_.ReadInteger(spec.Keys[i], fallback), 0, 255);
    };
    view_.ShowSwatch(spec.Name,
                     Rgb{component(0, spec.Default.Red), component(1, spec.Default.Green),
                         component(2, spec.Default.Blue)});
  }
}

void TParametersForm::ApplyTexts() {
  for (const SliderSpec& spec : ParameterSliders())
    ShowSliderLabel(spec);
  for (const CheckSpec& spec : ParameterChecks())
    view_.ShowCaption(spec.Name, Text(spec.Label));
  view_.ShowCaption(kAutostartBox, Text(TextId::AutoStart));
  view_.ShowLabel("CheckBox4", Text(TextId::ReactToChange));
  for (const RadioPairSpec& spec : ParameterRadioPairs()) {
    for (size_t i = 0; i < 2; ++i) {
      const std::string caption =
          spec.Labels[i] ? Text(*spec.Labels[i]) : std::string(spec.FixedLabels[i]);
      view_.ShowCaption(spec.Names[i], caption);
    }
    if (spec.Section)
      view_.ShowLabel(spec.Names[0], Text(*spec.Section));
  }
  for (const SwatchSpec& spec : ParameterSwatches())
    view_.ShowLabel(spec.Name, Text(spec.Label));
  view_.ShowLabel(kLanguageList, Text(TextId::Languages));
  for (int row = 0; row < static_cast<int>(kSoundEvents.size()); ++row)
    view_.ShowCaption("CheckBox" + std::to_string(13 + row),
                      Text(static_cast<TextId>(static_cast<int>(kFirstSoundText) + row)));
  // The navigation shows these too, where a blank would leave nothing to
  // click.
  view_.ShowGroupCaptions(TextOr(languages_, TextId::Icons, "Icons"),
                          TextOr(languages_, TextId::Other, "Other"));
  for (const PageSpec& page : ParameterPages())
    view_.ShowHeading(page.Page, TextOr(languages_, page.Caption, page.Fallback));
  view_.ShowCaption("Button3", TextOr(languages_, TextId::Apply, "Apply"));
  view_.ShowCaption("Button6", TextOr(languages_, TextId::Read, "Read"));
  view_.ShowCaption("Button1", TextOr(languages_, TextId::Refresh, "Refresh"));
  view_.ShowCaption("Button2", TextOr(languages_, TextId::Refresh, "Refresh"));
}

void TParametersForm::SliderMoved(std::string_view slider, int position) {
  if (const SliderSpec* spec = FindSlider(slider))
    SetSlider(*spec, position);
}

void TParametersForm::CheckClicked(std::string_view box, bool checked) {
  if (const CheckSpec* spec = FindCheck(box))
    SetCheck(*spec, checked);
}

void TParametersForm::RadioChosen(std::string_view key, int chosen) {
  if (const RadioPairSpec* spec = FindRadioPair(key))
    SetRadio(*spec, chosen);
}

void TParametersForm::SwatchChosen(std::string_view swatch, Rgb colour) {
  const SwatchSpec* spec = FindSwatch(swatch);
  if (spec == nullptr)
    return;
  view_.ShowSwatch(spec->Name, colour);
  settings_.WriteInteger(spec->Keys[0], colour.Red);
  settings_.WriteInteger(spec->Keys[1], colour.Green);
  settings_.WriteInteger(spec->Keys[2], colour.Blue);
}

int TParametersForm::SliderPosition(std::string_view slider) const {
  const auto found = sliders_.find(slider);
  if (found != sliders_.end())
    return found->second;
  const SliderSpec* spec = FindSlider(slider);
  return spec != nullptr ? spec->Min : 0;
}

SliderRange TParametersForm::RangeOf(std::string_view slider) const {
  const auto found = ranges_.find(slider);
  if (found != ranges_.end())
    return found->second;
  const SliderSpec* spec = FindSlider(slider);
  return spec != nullptr ? SliderRange{spec->Min, spec->Max} : SliderRange{0, 0};
}

void TParametersForm::SetSlider(const SliderSpec& spec, int position) {
  const SliderRange range = RangeOf(spec.Name);
  position = std::clamp(position, range.Min, range.Max);
  const auto shown = sliders_.find(spec.Name);
  if (shown != sliders_.end() && shown->second == position)
    return;
  sliders_[spec.Name] = position;
  view_.ShowSliderPosition(spec.Name, position);
  OnSlider(spec);
}

void TParametersForm::OnSlider(const SliderSpec& spec) {
  const int position = sliders_[spec.Name];
  settings_.WriteInteger(spec.Key, StoredFromPosition(spec.Mapping, position));
  ShowSliderLabel(spec);
  if (spec.Name != kIconSizeSlider)
    return;
  // The large size's lower end follows; a large size now below it is
  // raised, and that move is a change of its own.
  const SliderRange range = LargeIconRange(position);
  ranges_[kLargeIconSlider] = range;
  view_.ShowSliderRange(kLargeIconSlider, range);
  const auto large = sliders_.find(kLargeIconSlider);
  if (large != sliders_.end() && large->second < range.Min)
    SetSlider(*FindSlider(kLargeIconSlider), range.Min);
}

void TParametersForm::ShowSliderLabel(const SliderSpec& spec) {
  const std::string text = Text(spec.Label);
  view_.ShowLabel(spec.Name, spec.Style == LabelStyle::Pattern
                                 ? FormatPattern(text, SliderPosition(spec.Name))
                                 : text);
}

void TParametersForm::SetCheck(const CheckSpec& spec, bool checked) {
  const auto shown = checks_.find(spec.Name);
  if ((shown != checks_.end() ? shown->second : false) == checked)
    return;
  checks_[spec.Name] = checked;
  view_.ShowChecked(spec.Name, checked);
  OnCheck(spec);
}

void TParametersForm::OnCheck(const CheckSpec& spec) {
  const bool checked = checks_[spec.Name];
  if (spec.ChangeKind == 0) {
    settings_.WriteBool(spec.Key, checked);
    return;
  }
  changeKinds_ = checked ? (changeKinds_ | spec.ChangeKind) : (changeKinds_ & ~spec.ChangeKind);
  settings_.WriteString("changesupport", ChangeKindsToText(changeKinds_));
}

void TParametersForm::SetRadio(const RadioPairSpec& spec, int chosen) {
  const auto shown = radios_.find(spec.Key);
  if (shown != radios_.end() && shown->second == chosen)
    return;
  radios_[spec.Key] = chosen;
  view_.ShowRadio(spec.Key, chosen);
  OnRadio(spec);
}

void TParametersForm::OnRadio(const RadioPairSpec& spec) {
  const int chosen = radios_[spec.Key];
  if (spec.Kind == RadioValue::Boolean)
    settings_.WriteBool(spec.Key, chosen == 1);
  else
    settings_.WriteInteger(spec.Key, chosen);
}

std::string TParametersForm::Text(TextId id) const {
  return languages_.GetText(id);
}

}  // namespace qv
