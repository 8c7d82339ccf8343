// What the dialog's controls do when the user works them.
#include <windows.h>

#include <commctrl.h>

#include "core/config/settings_store.h"
#include "core/sound/sound_scheme.h"
#include "win/settings/parameters_autostart.h"
#include "win/settings/parameters_dialog.h"

namespace qv::win {
namespace {

// The sound row a control belongs to, by its name; -1 for none.
int SoundRowOf(const std::string& name, std::string (*nameOf)(size_t)) {
  // Row names come from a function, so one search serves the edit, check, play and browse
  // controls, each with its own naming function.
  for (size_t row = 0; row < kSoundEvents.size(); ++row)
    if (nameOf(row) == name)
      return static_cast<int>(row);
  return -1;
}

}  // namespace

void TfrmParameters::OnSlider(HWND control) {
  const auto place = places_.find(control);
  if (place == places_.end() || place->second->Kind != ControlKind::Slider)
    return;
  // The position is asked of the trackbar because WM_HSCROLL carries it only while the thumb is
  // dragged or released, not for keys or clicks on the channel.
  form_.SliderMoved(place->second->Name,
                    static_cast<int>(::SendMessageW(control, TBM_GETPOS, 0, 0)));
}

void TfrmParameters::OnCommand(HWND control, int code) {
  const auto found = places_.find(control);
  if (found == places_.end())
    return;
  const ControlPlace& place = *found->second;
  // Only the skin and scheme lists act at once. The language list is read when the user confirms.
  if (place.Kind == ControlKind::List && code == CBN_SELCHANGE) {
    if (place.Name == "ComboBox1")
      BuildPreview();
    else if (place.Name == "ComboBox2")
      OnSchemeChosen();
    return;
  }
  if (place.Kind == ControlKind::Edit && code == EN_CHANGE) {
    const int row = SoundRowOf(place.Name, SoundEditName);
    // EN_CHANGE also comes when the program sets the text. While fillingSounds_ is set, such
    // changes are not taken for the user's edits.
    if (row >= 0 && !fillingSounds_)
      OnSoundEdited(static_cast<size_t>(row));
    return;
  }
  if (code == BN_CLICKED)
    OnClicked(place, control);
}

void TfrmParameters::OnClicked(const ControlPlace& place, HWND control) {
  const std::string& name = place.Name;
  // Automatic check boxes and radio buttons have already changed when BN_CLICKED arrives, so this
  // is the new state, not the one before the click.
  const bool checked = ::SendMessageW(control, BM_GETCHECK, 0, 0) == BST_CHECKED;
  switch (place.Kind) {
    case ControlKind::Check:
      // This box changes the Startup shortcut immediately, without passing through the form or
      // waiting for the confirm button.
      if (name == kAutostartBox) {
        SetAutostart(checked);
      } else if (const int row = SoundRowOf(name, SoundCheckName); row >= 0) {
        OnSoundCheck(static_cast<size_t>(row));
      } else {
        form_.CheckClicked(name, checked);
      }
      return;
    case ControlKind::Radio:
      // Finds the pair by the button's name and reports its index in it, 0 or 1, under the pair's
      // key. A button that is not checked reports nothing.
      for (const RadioPairDef& pair : ParameterRadioPairs())
        for (int i = 0; i < 2; ++i)
          if (pair.Names[i] == name && checked)
            form_.RadioChosen(pair.Key, i);
      return;
    case ControlKind::Swatch:
      ChooseSwatch(name);
      return;
    case ControlKind::Play:
      PlaySoundRow(static_cast<size_t>(SoundRowOf(name, SoundPlayName)));
      return;
    case ControlKind::Link:
      OpenHomePage();
      return;
    default:
      break;
  }
  // The plain buttons are told apart by their layout names, so renaming one in the layout means
  // changing it here too.
  if (name == "Button1")
    RefreshSkins();
  else if (name == "Button2")
    RefreshSchemes();
  else if (name == "Button3")
    Confirm();
  else if (name == "Button5")
    OpenHelp();
  else if (name == "Button6")
    ReadFileTypes();
  else if (const int row = SoundRowOf(name, SoundBrowseName); row >= 0)
    BrowseSound(static_cast<size_t>(row));
}

// The kinds handled here are the ones StyleOf creates with an owner-draw style. A new owner-drawn
// kind needs a case in both places, or its control stays blank.
bool TfrmParameters::OnDrawItem(const DRAWITEMSTRUCT& item) {
  const auto found = places_.find(item.hwndItem);
  if (found == places_.end())
    return false;
  switch (found->second->Kind) {
    case ControlKind::Swatch:
      DrawSwatch(item, found->second->Name);
      return true;
    case ControlKind::Play:
      DrawPlay(item);
      return true;
    case ControlKind::Link:
      DrawLink(item);
      return true;
    case ControlKind::Preview:
      DrawPreview(item);
      return true;
    default:
      return false;
  }
}

}  // namespace qv::win
