#pragma once

#include <windows.h>

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/settings_dialog/parameters_confirm.h"
#include "core/settings_dialog/parameters_form.h"
#include "win/common/window_base.h"
#include "win/graphics/gdip_bitmap.h"
#include "win/settings/gradient_panel.h"
#include "win/settings/panel_menu.h"
#include "win/settings/parameters_fonts.h"
#include "win/settings/parameters_host.h"
#include "win/settings/parameters_layout.h"

namespace qv {
class TSettings;
class TLanguages;
class TSkinLoader;
}  // namespace qv

namespace qv::win {

class TSchemeSounds;

// What the options dialog works with; all of it outlives the dialog.
struct ParametersServices {
  TSettings& Settings;
  TLanguages& Languages;
  TSchemeSounds& Sounds;
  const TSkinLoader& SkinLoader;  // only its FileName and Folder are read
  std::string ProgramFolder;      // UTF-8, ending in "\"
  ParametersHost& Host;
};

inline constexpr wchar_t kParametersCaption[] = L"Quorvane Dock - Parameters";

// The options dialog: a modeless top-level window with its own taskbar
// button, made hidden at start and only hidden again when closed.
class TfrmParameters : public TWindowBase, private ParametersView, private ConfirmSteps {
 public:
  explicit TfrmParameters(ParametersServices services);
  ~TfrmParameters() override;

  bool Create();
  // Fills every control from the options, shows the dialog and brings it to
  // the front.
  void ShowParameters();
  // The message loop hands every message here first; true when it was the
  // dialog's keyboard navigation and must not be dispatched again.
  bool HandleDialogMessage(MSG& message);

  // A control by its name in the layout; null when there is none.
  HWND Control(std::string_view name) const;

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  // Building (parameters_dialog.cpp).
  void CreateControls();
  HWND CreateControl(const ControlPlace& place, int id);
  void BuildNavigation();
  void ShowPage(std::string_view name);
  void Hide();
  void RestoreFocus();
  void PlaceCentred();

  // Messages (parameters_commands.cpp).
  void OnCommand(HWND control, int code);
  void OnSlider(HWND control);
  void OnClicked(const ControlPlace& place, HWND control);
  bool OnDrawItem(const DRAWITEMSTRUCT& item);

  // The skin list and its preview (parameters_skins.cpp).
  void RefreshSkins();
  void BuildPreview();
  std::string PreviewFolder() const;
  void DrawPreview(const DRAWITEMSTRUCT& item) const;

  // Languages (parameters_dialog.cpp).
  void FillLanguages();

  // Sounds (parameters_sounds.cpp).
  void RefreshSchemes();
  void OnSchemeChosen();
  void FillSoundRows();
  void OnSoundCheck(size_t row);
  void OnSoundEdited(size_t row);
  void BrowseSound(size_t row);
  void PlaySoundRow(size_t row);

  // Colours, the link and Help (parameters_extras.cpp).
  void ChooseSwatch(const std::string& name);
  void DrawSwatch(const DRAWITEMSTRUCT& item, const std::string& name) const;
  void DrawPlay(const DRAWITEMSTRUCT& item) const;
  void DrawLink(const DRAWITEMSTRUCT& item) const;
  void SetLinkHovered(bool hovered);
  void OpenHomePage() const;
  void OpenHelp() const;
  void ReadFileTypes();
  static LRESULT CALLBACK LinkProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                        UINT_PTR id, DWORD_PTR data);

  // ParametersView (parameters_view.cpp).
  void ShowFileTypes(const std::array<std::string, 4>& lists) override;
  void ShowSliderRange(std::string_view slider, SliderRange range) override;
  void ShowSliderPosition(std::string_view slider, int position) override;
  void ShowChecked(std::string_view box, bool checked) override;
  void ShowRadio(std::string_view key, int chosen) override;
  void ShowSwatch(std::string_view swatch, Rgb colour) override;
  void ShowCaption(std::string_view control, const std::string& text) override;
  void ShowLabel(std::string_view control, const std::string& text) override;
  void ShowHeading(ParametersPage page, const std::string& text) override;
  void ShowGroupCaptions(const std::string& first, const std::string& second) override;
  void SelectSkinFile(const std::string& fileName) override;
  std::string TextOf(std::string_view control) const;
  void SetTextOf(std::string_view control, const std::string& text);

  // ConfirmSteps (parameters_confirm_steps.cpp).
  void Confirm();
  std::string SelectedSkinPackage() override;
  bool IsValidPackage(const std::string& package) override;
  void ShowError(const std::string& message) override;
  void EnableConfirm(bool enabled) override;
  void BeginConfirm() override;
  int DockMaxGridItems() override;
  int MaxGridItemsPosition() override;
  std::array<std::string, 4> FileTypeBoxes() override;
  std::string SelectedLanguageName() override;
  bool SaveOptions() override;
  void ApplyLanguageTexts() override;
  bool SwitchSkin(const std::string& package) override;
  std::string LoadedSkinFile() override;
  void EndConfirm(bool refillFolderStacks) override;
  void RefreshTexts() override;

  ParametersServices services_;
  TParametersForm form_;
  TXPanelMenu menu_;
  std::array<TXPanel, 7> pages_;
  std::vector<TXPanelItem*> items_;
  TXPanelGroup* groups_[2] = {nullptr, nullptr};
  std::map<std::string, HWND, std::less<>> controls_;
  std::map<HWND, const ControlPlace*> places_;
  std::map<std::string, Rgb, std::less<>> swatches_;
  std::vector<std::string> skinPackages_;   // full paths, by ComboBox1 entry
  std::vector<std::string> languageNames_;  // languagenames, by ComboBox3 entry
  std::unique_ptr<TGdipBitmap> preview_;
  UniqueFont headingFont_;
  UniqueFont linkFont_;
  UniqueFont linkHoverFont_;
  bool fillingSounds_ = false;
  bool linkHovered_ = false;
  HWND lastFocus_ = nullptr;
};

}  // namespace qv::win
