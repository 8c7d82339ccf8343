#pragma once

#include <array>
#include <string>
#include <string_view>

namespace qv {

class TSettings;
class TLanguages;

// What a confirm does beyond the options: the dialog's own controls and the
// dock's steps.
class ConfirmSteps {
 public:
  virtual ~ConfirmSteps() = default;
  // The chosen skin package's full path; empty when the list is empty.
  virtual std::string SelectedSkinPackage() = 0;
  virtual bool IsValidPackage(const std::string& package) = 0;
  virtual void ShowError(const std::string& message) = 0;
  virtual void EnableConfirm(bool enabled) = 0;
  virtual void BeginConfirm() = 0;
  virtual int DockMaxGridItems() = 0;
  virtual int MaxGridItemsPosition() = 0;
  // Edit1..Edit4.
  virtual std::array<std::string, 4> FileTypeBoxes() = 0;
  // The chosen language's languagename; empty when none is chosen.
  virtual std::string SelectedLanguageName() = 0;
  virtual bool SaveOptions() = 0;
  virtual void ApplyLanguageTexts() = 0;
  virtual bool SwitchSkin(const std::string& package) = 0;
  // The file name of the skin the dock shows now.
  virtual std::string LoadedSkinFile() = 0;
  virtual void SelectSkinFile(const std::string& fileName) = 0;
  virtual void EndConfirm(bool refillFolderStacks) = 0;
  // The dialog's own texts, from the language that may just have changed.
  virtual void RefreshTexts() = 0;
};

enum class ConfirmResult { Applied, SkinIncorrect };

// The confirm button: takes over the skin, the language and the file
// types, saves the options and has the dock apply them all.
ConfirmResult RunConfirm(ConfirmSteps& steps, TSettings& settings, TLanguages& languages);

// The last component of a path, after the last '\' or '/'.
std::string_view PathFileName(std::string_view path);

}  // namespace qv
