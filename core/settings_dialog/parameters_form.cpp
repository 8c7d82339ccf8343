/*
 * Loads the options into the dialog's controls and writes control changes back to them. A slider,
 * check box or radio change runs through a Set method, which compares it with the state kept in
 * the maps, records it, shows it and then calls the matching On method to write the option. Fill
 * sends stored values down the same path, while file types, swatches and the autostart box go
 * straight to the view. Moving the icon size slider can move the large icon slider in turn.
 * ApplyTexts can also run alone, since it takes the numbers in its labels from the kept state.
 */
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
  // Loaded before FillChecks, which tests these bits. A box handler run during the showing then
  // only sets or clears a bit that already has that value, so the set does not change halfway
  // through the loop.
  changeKinds_ = TextToChangeKinds(settings_.ReadString("changesupport", ""));
  FillRadios(3);
  // Comes after FillSliders so that pattern labels get the loaded numbers. SetSlider leaves the
  // label alone when a position is unchanged, so this call is what refreshes it then.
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
  // The loop runs to the size of the array, so the table must hold at least four entries.
  const auto defs = ParameterFileTypes();
  for (size_t i = 0; i < lists.size(); ++i)
    lists[i] = settings_.ReadString(defs[i].Key, defs[i].Default);
  view_.ShowFileTypes(lists);
}

void TParametersForm::FillSliders(const ParametersFigures& figures) {
  for (const SliderDef& def : ParameterSliders()) {
    int stored = def.Default;
    // The first three cases ignore the option and take the dock's figure, which must be in stored
    // form because it goes through the same mapping below. When the position differs from the one
    // shown, the handler writes that figure over the option.
    switch (def.Source) {
      case SliderSource::DockIconSize:
        stored = figures.ConfiguredIconSize;
        break;
      case SliderSource::DockLargeIconSize:
        stored = figures.LargeIconSize;
        break;
      case SliderSource::DockPanelHideIn:
        stored = figures.PanelHideIn;
        break;
      // Here the option comes first, and the dock's figure only stands in for the table's default.
      case SliderSource::DockMaxGridItems:
        stored = settings_.ReadInteger(def.Key, figures.MaxGridItems);
        break;
      case SliderSource::Option:
        stored = settings_.ReadInteger(def.Key, def.Default);
        break;
    }
    SetSlider(def, PositionFromStored(def.Mapping, stored));
  }
}

void TParametersForm::FillChecks() {
  for (const CheckDef& def : ParameterChecks()) {
    const bool checked = def.ChangeKind != 0 ? (changeKinds_ & def.ChangeKind) != 0
                                             : settings_.ReadBool(def.Key, def.Default);
    SetCheck(def, checked);
  }
}

void TParametersForm::FillRadios(int step) {
  for (const RadioPairDef& def : ParameterRadioPairs()) {
    if (def.FillStep != step)
      continue;
    // An Integer option holding 2 selects button 0 below, and on the first showing 0 is then
    // written over the 2.
    const int value = def.Kind == RadioValue::Boolean
                          ? (settings_.ReadBool(def.Key, def.Default != 0) ? 1 : 0)
                          : settings_.ReadInteger(def.Key, def.Default);
    // A number the pair has no button for selects the first one, as the
    // dock reads it.
    SetRadio(def, value == 1 ? 1 : 0);
  }
}

void TParametersForm::FillSwatches() {
  for (const SwatchDef& def : ParameterSwatches()) {
    // Clamping affects only what is shown: a stored 300 appears as 255 and stays 300 in the
    // options until a colour is chosen.
    const auto component = [&](size_t i, int fallback) {
      return std::clamp(settings_.ReadInteger(def.Keys[i], fallback), 0, 255);
    };
    view_.ShowSwatch(def.Name, Rgb{component(0, def.Default.Red), component(1, def.Default.Green),
                                   component(2, def.Default.Blue)});
  }
}

void TParametersForm::ApplyTexts() {
  for (const SliderDef& def : ParameterSliders())
    ShowSliderLabel(def);
  for (const CheckDef& def : ParameterChecks())
    view_.ShowCaption(def.Name, Text(def.Label));
  view_.ShowCaption(kAutostartBox, Text(TextId::AutoStart));
  view_.ShowLabel("CheckBox4", Text(TextId::ReactToChange));
  for (const RadioPairDef& def : ParameterRadioPairs()) {
    for (size_t i = 0; i < 2; ++i) {
      const std::string caption =
          def.Labels[i] ? Text(*def.Labels[i]) : std::string(def.FixedLabels[i]);
      view_.ShowCaption(def.Names[i], caption);
    }
    if (def.Section)
      view_.ShowLabel(def.Names[0], Text(*def.Section));
  }
  for (const SwatchDef& def : ParameterSwatches())
    view_.ShowLabel(def.Name, Text(def.Label));
  view_.ShowLabel(kLanguageList, Text(TextId::Languages));
  // Row 0 is CheckBox13 and row 2 is CheckBox15, captioned with the third id from kFirstSoundText.
  // The sound text ids must therefore stay consecutive and in the order of kSoundEvents.
  for (int row = 0; row < static_cast<int>(kSoundEvents.size()); ++row)
    view_.ShowCaption("CheckBox" + std::to_string(13 + row),
                      Text(static_cast<TextId>(static_cast<int>(kFirstSoundText) + row)));
  // The navigation shows these too, where a blank would leave nothing to
  // click.
  view_.ShowGroupCaptions(TextOr(languages_, TextId::Icons, "Icons"),
                          TextOr(languages_, TextId::Other, "Other"));
  for (const PageDef& page : ParameterPages())
    view_.ShowHeading(page.Page, TextOr(languages_, page.Caption, page.Fallback));
  view_.ShowCaption("Button3", TextOr(languages_, TextId::Apply, "Apply"));
  view_.ShowCaption("Button6", TextOr(languages_, TextId::Read, "Read"));
  view_.ShowCaption("Button1", TextOr(languages_, TextId::Refresh, "Refresh"));
  view_.ShowCaption("Button2", TextOr(languages_, TextId::Refresh, "Refresh"));
}

void TParametersForm::SliderMoved(std::string_view slider, int position) {
  if (const SliderDef* def = FindSlider(slider))
    SetSlider(*def, position);
}

void TParametersForm::CheckClicked(std::string_view box, bool checked) {
  if (const CheckDef* def = FindCheck(box))
    SetCheck(*def, checked);
}

void TParametersForm::RadioChosen(std::string_view key, int chosen) {
  if (const RadioPairDef* def = FindRadioPair(key))
    SetRadio(*def, chosen);
}

void TParametersForm::SwatchChosen(std::string_view swatch, Rgb colour) {
  const SwatchDef* def = FindSwatch(swatch);
  if (def == nullptr)
    return;
  view_.ShowSwatch(def->Name, colour);
  settings_.WriteInteger(def->Keys[0], colour.Red);
  settings_.WriteInteger(def->Keys[1], colour.Green);
  settings_.WriteInteger(def->Keys[2], colour.Blue);
}

// A slider not yet filled reports the lower end of its table range, and an unknown name reports 0.
int TParametersForm::SliderPosition(std::string_view slider) const {
  const auto found = sliders_.find(slider);
  if (found != sliders_.end())
    return found->second;
  const SliderDef* def = FindSlider(slider);
  return def != nullptr ? def->Min : 0;
}

// An entry in ranges_ overrides the table. Only the large icon slider gets one, set by OnSlider.
SliderRange TParametersForm::RangeOf(std::string_view slider) const {
  const auto found = ranges_.find(slider);
  if (found != ranges_.end())
    return found->second;
  const SliderDef* def = FindSlider(slider);
  return def != nullptr ? SliderRange{def->Min, def->Max} : SliderRange{0, 0};
}

void TParametersForm::SetSlider(const SliderDef& def, int position) {
  const SliderRange range = RangeOf(def.Name);
  position = std::clamp(position, range.Min, range.Max);
  const auto shown = sliders_.find(def.Name);
  if (shown != sliders_.end() && shown->second == position)
    return;
  // Recorded before OnSlider, which reads the position back from the map. The map keys are views,
  // so they are taken from the table and not from a caller's string, which may not live as long.
  sliders_[def.Name] = position;
  view_.ShowSliderPosition(def.Name, position);
  OnSlider(def);
}

void TParametersForm::OnSlider(const SliderDef& def) {
  const int position = sliders_[def.Name];
  settings_.WriteInteger(def.Key, StoredFromPosition(def.Mapping, position));
  ShowSliderLabel(def);
  if (def.Name != kIconSizeSlider)
    return;
  // The large size's lower end follows; a large size now below it is
  // raised, and that move is a change of its own.
  const SliderRange range = LargeIconRange(position);
  // Stored before the large slider is touched, because SetSlider clamps to this range. If the new
  // lower end is 70 and the large size stands at 60, it is raised to 70 and written as well. If
  // the large slider has no position yet, its own filling clamps to the range later. The nested
  // call goes no deeper, as OnSlider returns early for that slider.
  ranges_[kLargeIconSlider] = range;
  view_.ShowSliderRange(kLargeIconSlider, range);
  const auto large = sliders_.find(kLargeIconSlider);
  if (large != sliders_.end() && large->second < range.Min)
    SetSlider(*FindSlider(kLargeIconSlider), range.Min);
}

void TParametersForm::ShowSliderLabel(const SliderDef& def) {
  const std::string text = Text(def.Label);
  view_.ShowLabel(def.Name, def.Style == LabelStyle::Pattern
                                ? FormatPattern(text, SliderPosition(def.Name))
                                : text);
}

void TParametersForm::SetCheck(const CheckDef& def, bool checked) {
  const auto shown = checks_.find(def.Name);
  // A box missing from the map counts as unchecked, unlike sliders and radios, where a missing
  // entry always runs the handler. A first showing with false therefore neither calls the view nor
  // writes the option.
  if ((shown != checks_.end() ? shown->second : false) == checked)
    return;
  checks_[def.Name] = checked;
  view_.ShowChecked(def.Name, checked);
  OnCheck(def);
}

void TParametersForm::OnCheck(const CheckDef& def) {
  const bool checked = checks_[def.Name];
  if (def.ChangeKind == 0) {
    settings_.WriteBool(def.Key, checked);
    return;
  }
  // The boxes share one option, so the whole set is rewritten on each change. With bits 0101,
  // clearing 0100 leaves 0001 and the other boxes keep their state.
  changeKinds_ = checked ? (changeKinds_ | def.ChangeKind) : (changeKinds_ & ~def.ChangeKind);
  settings_.WriteString("changesupport", ChangeKindsToText(changeKinds_));
}

void TParametersForm::SetRadio(const RadioPairDef& def, int chosen) {
  const auto shown = radios_.find(def.Key);
  if (shown != radios_.end() && shown->second == chosen)
    return;
  radios_[def.Key] = chosen;
  view_.ShowRadio(def.Key, chosen);
  OnRadio(def);
}

void TParametersForm::OnRadio(const RadioPairDef& def) {
  const int chosen = radios_[def.Key];
  // A Boolean pair stores true only for 1, while an Integer pair stores the number as given, so
  // callers of RadioChosen must pass 0 or 1.
  if (def.Kind == RadioValue::Boolean)
    settings_.WriteBool(def.Key, chosen == 1);
  else
    settings_.WriteInteger(def.Key, chosen);
}

std::string TParametersForm::Text(TextId id) const {
  return languages_.GetText(id);
}

}  // namespace qv
