#include "core/settings_dialog/parameters_confirm.h"

#include "core/config/languages.h"
#include "core/config/settings_store.h"
#include "core/settings_dialog/parameters_controls.h"
#include "core/text/pattern.h"

namespace qv {

std::string_view PathFileName(std::string_view path) {
  const size_t slash = path.find_last_of("\\/");
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

ConfirmResult RunConfirm(ConfirmSteps& steps, TSettings& settings, TLanguages& languages) {
  const std::string package = steps.SelectedSkinPackage();
  const std::string fileName(PathFileName(package));
  // With no package listed at all the dock keeps the skin it shows.
  if (!package.empty() && !steps.IsValidPackage(package)) {
    const std::string pattern = TextOr(languages, TextId::SkinIncorrect,
                                       "The skin package \"%s\" is damaged or not a skin.");
    steps.ShowError(FormatPattern(pattern, fileName));
    // The list goes back to the skin on screen, so that the next confirm
    // takes the other changes instead of refusing again.
    steps.SelectSkinFile(steps.LoadedSkinFile());
    return ConfirmResult::SkinIncorrect;
  }
  steps.EnableConfirm(false);
  steps.BeginConfirm();
  if (!package.empty())
    settings.WriteString("skin", "Skins\\" + fileName);
  const int dockMaxGridItems = steps.DockMaxGridItems();
  const int sliderMaxGridItems = steps.MaxGridItemsPosition();
  const std::array<std::string, 4> lists = steps.FileTypeBoxes();
  const auto defs = ParameterFileTypes();
  for (size_t i = 0; i < lists.size(); ++i)
    settings.WriteString(defs[i].Key, lists[i]);
  const std::string language = steps.SelectedLanguageName();
  if (!language.empty())
    languages.LoadByName(language);
  settings.WriteString("language", languages.Name);
  // A failed save has been told to the user already; the values stay in
  // memory and the dock still takes them over.
  steps.SaveOptions();
  steps.ApplyLanguageTexts();
  if (!package.empty() && !steps.SwitchSkin(package))
    steps.SelectSkinFile(steps.LoadedSkinFile());
  steps.EndConfirm(dockMaxGridItems != sliderMaxGridItems);
  steps.EnableConfirm(true);
  steps.RefreshTexts();
  return ConfirmResult::Applied;
}

}  // namespace qv
