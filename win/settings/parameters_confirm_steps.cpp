// The confirm button: the dialog's own steps, and the dock's through the
// host.
#include <windows.h>

#include <commctrl.h>

#include "core/config/languages.h"
#include "core/skins/skin_files.h"
#include "win/common/utf.h"
#include "win/settings/parameters_dialog.h"

namespace qv::win {

void TfrmParameters::Confirm() {
  // Enter while the confirm runs (its button is disabled then) must not
  // start another.
  if (!::IsWindowEnabled(Control("Button3")))
    return;
  RunConfirm(*this, services_.Settings, services_.Languages);
}

std::string TfrmParameters::SelectedSkinPackage() {
  const LRESULT index = ::SendMessageW(Control("ComboBox1"), CB_GETCURSEL, 0, 0);
  if (index < 0 || static_cast<size_t>(index) >= skinPackages_.size())
    return {};
  return skinPackages_[static_cast<size_t>(index)];
}

// The list shows every package with a good header; one that would load with
// pictures missing is refused here, before the dock gives up its skin.
bool TfrmParameters::IsValidPackage(const std::string& package) {
  return qv::IsIntactPackageFile(package);
}

void TfrmParameters::ShowError(const std::string& message) {
  ::MessageBoxW(Handle(), Widen(message).c_str(), L"Error", MB_OK | MB_ICONERROR);
}

void TfrmParameters::EnableConfirm(bool enabled) {
  ::EnableWindow(Control("Button3"), enabled);
}

void TfrmParameters::BeginConfirm() {
  services_.Host.BeginConfirm();
}

int TfrmParameters::DockMaxGridItems() {
  return services_.Host.Figures().MaxGridItems;
}

int TfrmParameters::MaxGridItemsPosition() {
  return form_.SliderPosition(kMaxGridItemsSlider);
}

std::array<std::string, 4> TfrmParameters::FileTypeBoxes() {
  std::array<std::string, 4> lists;
  const auto defs = ParameterFileTypes();
  for (size_t i = 0; i < lists.size(); ++i)
    lists[i] = TextOf(defs[i].Name);
  return lists;
}

std::string TfrmParameters::SelectedLanguageName() {
  const LRESULT index = ::SendMessageW(Control(kLanguageList), CB_GETCURSEL, 0, 0);
  if (index < 0 || static_cast<size_t>(index) >= languageNames_.size())
    return {};
  return languageNames_[static_cast<size_t>(index)];
}

bool TfrmParameters::SaveOptions() {
  return services_.Host.SaveOptions();
}

void TfrmParameters::ApplyLanguageTexts() {
  services_.Host.ApplyLanguageTexts();
}

bool TfrmParameters::SwitchSkin(const std::string& package) {
  return services_.Host.SwitchSkin(package);
}

std::string TfrmParameters::LoadedSkinFile() {
  return services_.Host.LoadedSkinFile();
}

void TfrmParameters::EndConfirm(bool refillFolderStacks) {
  services_.Host.EndConfirm(refillFolderStacks);
}

void TfrmParameters::RefreshTexts() {
  form_.ApplyTexts();
}

}  // namespace qv::win
