// The Sounds page: the scheme list and one row per event. The rows edit
// the open scheme file; filling them from the scheme writes nothing.
#include <windows.h>

#include <commdlg.h>
#include <mmsystem.h>

#include <algorithm>
#include <cwchar>
#include <vector>

#include "core/config/settings_store.h"
#include "core/sound/sound_scheme.h"
#include "win/common/utf.h"
#include "win/settings/parameters_dialog.h"
#include "win/sound/scheme_sounds.h"

namespace qv::win {

void TfrmParameters::RefreshSchemes() {
  HWND list = Control("ComboBox2");
  ::SendMessageW(list, CB_RESETCONTENT, 0, 0);
  TSoundSchemes& schemes = services_.Sounds.Schemes();
  schemes.Scan(services_.ProgramFolder + "Sounds\\");
  for (size_t i = 0; i < schemes.SchemeFiles().size(); ++i) {
    // GetDescription speaks for the selected scheme, so each one is selected in turn to read its
    // name. This moves the current scheme, which is why the stored choice is selected only after
    // the loop.
    schemes.SelectByIndex(static_cast<int>(i));
    if (schemes.CurrentIndex() >= 0)
      ::SendMessageW(list, CB_ADDSTRING, 0,
                     reinterpret_cast<LPARAM>(Widen(schemes.GetDescription()).c_str()));
  }
  schemes.SelectByDescription(services_.Settings.ReadString("sounds", "Default"));
  if (schemes.CurrentIndex() < 0)
    schemes.SelectByIndex(0);
  // With no scheme at all the rows are emptied and the stored name is left as it is, since
  // OnSchemeChosen is what writes it.
  if (schemes.CurrentIndex() < 0) {
    FillSoundRows();
    return;
  }
  ::SendMessageW(list, CB_SETCURSEL, schemes.CurrentIndex(), 0);
  // CB_SETCURSEL sends no selection notice to the parent, so the handler is called directly. If
  // the first scheme stood in for a missing one, its name is now stored.
  OnSchemeChosen();
}

void TfrmParameters::OnSchemeChosen() {
  // The scheme is found by the text shown in the list, not by the list's index.
  const std::string description = TextOf("ComboBox2");
  services_.Sounds.Schemes().SelectByDescription(description);
  services_.Settings.WriteString("sounds", description);
  FillSoundRows();
}

void TfrmParameters::FillSoundRows() {
  const TSoundSchemes& schemes = services_.Sounds.Schemes();
  const bool open = schemes.CurrentIndex() >= 0;
  // Setting an edit box's text sends EN_CHANGE before the call returns. The flag is up for the
  // whole loop, so those notices can be told from the user's typing.
  fillingSounds_ = true;
  for (size_t row = 0; row < kSoundEvents.size(); ++row) {
    SetTextOf(SoundEditName(row), open ? schemes.GetSoundFile(kSoundEvents[row]) : "");
    ShowChecked(SoundCheckName(row), open && schemes.IsEnabled(kSoundEvents[row]));
  }
  fillingSounds_ = false;
}

// Reads the state back from the box and passes it to the open scheme.
void TfrmParameters::OnSoundCheck(size_t row) {
  const bool checked =
      ::SendMessageW(Control(SoundCheckName(row)), BM_GETCHECK, 0, 0) == BST_CHECKED;
  services_.Sounds.Schemes().SetEnabled(kSoundEvents[row], checked);
}

void TfrmParameters::OnSoundEdited(size_t row) {
  services_.Sounds.Schemes().SetSoundFile(kSoundEvents[row], TextOf(SoundEditName(row)));
}

void TfrmParameters::BrowseSound(size_t row) {
  std::wstring file = Widen(TextOf(SoundEditName(row)));
  // The buffer carries the present file name in and the chosen one out; the zeros added here leave
  // room for a long path.
  file.resize(std::max<size_t>(file.size(), 32768), L'\0');
  // The filter list must end with two zeros: the one written here and the literal's own.
  static constexpr wchar_t kFilter[] = L"Sounds (*.wav)\0*.wav\0";
  OPENFILENAMEW open{};
  open.lStructSize = sizeof open;
  open.hwndOwner = Handle();
  open.lpstrFilter = kFilter;
  open.lpstrFile = file.data();
  open.nMaxFile = static_cast<DWORD>(file.size());
  open.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
  if (!::GetOpenFileNameW(&open))
    return;
  // Cuts the zero padding off, which would otherwise go along into the text.
  file.resize(wcslen(file.c_str()));
  // Going through the box is what writes it into the scheme.
  SetTextOf(SoundEditName(row), Narrow(file));
}

// Plays what the box shows, whether or not the row is checked. SND_ASYNC returns at once, and
// SND_NODEFAULT keeps a missing file silent instead of playing the system's default sound.
void TfrmParameters::PlaySoundRow(size_t row) {
  if (row >= kSoundEvents.size())
    return;
  const std::string file = TextOf(SoundEditName(row));
  // A file on another computer is never played: opening it would hand that
  // computer the user's credentials.
  if (file.empty() || IsNetworkPath(file))
    return;
  ::PlaySoundW(Widen(file).c_str(), nullptr, SND_ASYNC | SND_FILENAME | SND_NODEFAULT);
}

}  // namespace qv::win
