#pragma once

#include <string>

namespace qv::win {

// What the dock shows now; the dialog starts some of its sliders from these
// rather than from the options file.
struct DockFigures {
  int ConfiguredIconSize = 48;
  int LargeIconSize = 96;
  int PanelHideIn = 0;
  int MaxGridItems = 50;
};

// The dock's side of the settings dialog: what the dialog reads from the
// dock, and the steps of a confirm that act on the dock. Called on the UI
// thread only.
class ParametersHost {
 public:
  virtual ~ParametersHost() = default;

  virtual DockFigures Figures() const = 0;
  // The file name (no folder) of the skin package on screen.
  virtual std::string LoadedSkinFile() const = 0;

  // Hides the dock and its panel window, lets pending messages run, notes
  // whether the recycle bin holds anything and lets go of the item pictures
  // that came from the skin.
  virtual void BeginConfirm() = 0;
  // Saves the options file. A failure is told to the user once and the
  // values stay in memory; false then.
  virtual bool SaveOptions() = 0;
  // The dock menu's texts from the language now loaded.
  virtual void ApplyLanguageTexts() = 0;
  // Loads `package` (a full path) as the dock's skin and gives the items
  // their skin pictures again. When it does not load, the skin that was on
  // screen comes back, the option names it again and the user is told;
  // false then.
  virtual bool SwitchSkin(const std::string& package) = 0;
  // Reads the options again and lays the dock out as at start-up, refills
  // every folder stack when asked, and shows both windows again.
  virtual void EndConfirm(bool refillFolderStacks) = 0;
};

}  // namespace qv::win
