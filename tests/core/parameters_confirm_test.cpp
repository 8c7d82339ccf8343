/*
 * Drives RunConfirm with a fake ConfirmSteps that logs its steps as strings, then compares that
 * log and the settings store with what a confirm should leave behind. The fake's public fields are
 * the inputs: a test sets them before the call, and the overrides return them or branch on them.
 * Getters that only return a field or a constant leave no log entry, so an index into the log
 * counts the logged steps alone. The fixture gives each test fresh settings, one loaded language
 * and a fake whose defaults describe a confirm that succeeds.
 */
#include "core/settings_dialog/parameters_confirm.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/config/languages.h"
#include "core/config/settings_store.h"

namespace qv {
namespace {

// Plays the dialog and the dock, writing down every step.
class RecordingSteps : public ConfirmSteps {
 public:
  std::string SelectedSkinPackage() override { return package; }
  bool IsValidPackage(const std::string& path) override {
    calls.push_back("IsValidPackage " + path);
    return packageValid;
  }
  void ShowError(const std::string& message) override { calls.push_back("Error " + message); }
  void EnableConfirm(bool enabled) override {
    calls.push_back(enabled ? "EnableConfirm" : "DisableConfirm");
  }
  void BeginConfirm() override { calls.push_back("BeginConfirm"); }
  int DockMaxGridItems() override { return dockMaxGridItems; }
  int MaxGridItemsPosition() override { return sliderMaxGridItems; }
  // The filled lists all differ, so an option written from the wrong box shows up: the first must
  // reach Video and the third Picture.
  std::array<std::string, 4> FileTypeBoxes() override { return {".avi;", ".mp3;", ".png;", ""}; }
  std::string SelectedLanguageName() override { return language; }
  bool SaveOptions() override {
    calls.push_back("SaveOptions");
    return saves;
  }
  void ApplyLanguageTexts() override { calls.push_back("ApplyLanguageTexts"); }
  bool SwitchSkin(const std::string& path) override {
    calls.push_back("SwitchSkin " + path);
    // A failed switch keeps the old name here, so LoadedSkinFile then reports the skin that has to
    // be selected again.
    if (skinLoads)
      loadedSkin = std::string(PathFileName(path));
    return skinLoads;
  }
  std::string LoadedSkinFile() override { return loadedSkin; }
  void SelectSkinFile(const std::string& fileName) override {
    calls.push_back("SelectSkinFile " + fileName);
  }
  void EndConfirm(bool refill) override {
    calls.push_back(refill ? "EndConfirm refill" : "EndConfirm");
  }
  void RefreshTexts() override { calls.push_back("RefreshTexts"); }

  std::string package = "C:\\Dock\\Skins\\Glass.kdsk";
  bool packageValid = true;
  bool saves = true;
  bool skinLoads = true;
  std::string loadedSkin = "Default.kdsk";
  std::string language = "deutsch";
  int dockMaxGridItems = 80;
  int sliderMaxGridItems = 80;
  std::vector<std::string> calls;
};

class ParametersConfirmTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The %s in skinincorrect lets a test see which part of the path ends up in the message. A
    // failed load here is fatal and keeps the test body from running without its texts.
    ASSERT_TRUE(languages.LoadFromText(
        "<language><languagename>english</languagename><description>English</description>"
        "<skinincorrect>Broken: %s</skinincorrect></language>"));
  }
  TSettings settings;
  TLanguages languages;
  RecordingSteps steps;
};

TEST_F(ParametersConfirmTest, RunsEveryStepInOrder) {
  EXPECT_EQ(RunConfirm(steps, settings, languages), ConfirmResult::Applied);
  const std::vector<std::string> expected = {
      "IsValidPackage C:\\Dock\\Skins\\Glass.kdsk",
      "DisableConfirm",
      "BeginConfirm",
      "SaveOptions",
      "ApplyLanguageTexts",
      "SwitchSkin C:\\Dock\\Skins\\Glass.kdsk",
      "EndConfirm",
      "EnableConfirm",
      "RefreshTexts",
  };
  // Comparing the whole log pins the order and also rules out extra calls, such as an error or a
  // second save.
  EXPECT_EQ(steps.calls, expected);
  EXPECT_EQ(settings.ReadString("skin", ""), "Skins\\Glass.kdsk");
  EXPECT_EQ(settings.ReadString("Video", ""), ".avi;");
  EXPECT_EQ(settings.ReadString("Picture", ""), ".png;");
  // No file named "deutsch": the loaded language stays and is written.
  EXPECT_EQ(settings.ReadString("language", ""), "english");
}

TEST_F(ParametersConfirmTest, AnInvalidPackageStopsBeforeAnythingChanges) {
  steps.packageValid = false;
  EXPECT_EQ(RunConfirm(steps, settings, languages), ConfirmResult::SkinIncorrect);
  // The button is never disabled on this path, so there is no EnableConfirm to expect either.
  const std::vector<std::string> expected = {"IsValidPackage C:\\Dock\\Skins\\Glass.kdsk",
                                             "Error Broken: Glass.kdsk",
                                             "SelectSkinFile " + steps.loadedSkin};
  EXPECT_EQ(steps.calls, expected);
  EXPECT_EQ(settings.ReadString("skin", "<none>"), "<none>");
}

TEST_F(ParametersConfirmTest, StacksAreRefilledOnlyWhenTheGridLimitChanged) {
  struct Case {
    int dock;
    int slider;
    const char* end;
  };
  for (const Case& c : {Case{80, 80, "EndConfirm"}, Case{80, 60, "EndConfirm refill"},
                        Case{1, 200, "EndConfirm refill"}}) {
    RecordingSteps own;
    own.dockMaxGridItems = c.dock;
    own.sliderMaxGridItems = c.slider;
    RunConfirm(own, settings, languages);
    // Index 6 is the end step: validity check, disable, begin, save, language texts and skin
    // switch take 0 to 5.
    EXPECT_EQ(own.calls[6], c.end) << c.dock << " " << c.slider;
  }
}

// A save that fails has been told by the host; the confirm still applies
// everything and hands the button back.
TEST_F(ParametersConfirmTest, AFailedSaveDoesNotStopTheConfirm) {
  steps.saves = false;
  EXPECT_EQ(RunConfirm(steps, settings, languages), ConfirmResult::Applied);
  // Counted from the back, the last three entries are EndConfirm, EnableConfirm and RefreshTexts.
  EXPECT_EQ(steps.calls[steps.calls.size() - 3], "EndConfirm");
  EXPECT_EQ(steps.calls[steps.calls.size() - 2], "EnableConfirm");
  EXPECT_EQ(settings.ReadString("skin", ""), "Skins\\Glass.kdsk");
}

// The host brought the old skin back; the list shows it again.
TEST_F(ParametersConfirmTest, ASkinThatFailsToLoadIsDeselected) {
  steps.skinLoads = false;
  RunConfirm(steps, settings, languages);
  // SwitchSkin is still logged at index 5, so the reselection takes index 6 and pushes EndConfirm
  // to 7.
  EXPECT_EQ(steps.calls[6], "SelectSkinFile Default.kdsk");
  EXPECT_EQ(steps.calls[7], "EndConfirm");
  EXPECT_EQ(steps.calls.back(), "RefreshTexts");
}

TEST_F(ParametersConfirmTest, AnEmptySkinListKeepsTheSkin) {
  steps.package.clear();
  RunConfirm(steps, settings, languages);
  for (const std::string& call : steps.calls)
    EXPECT_EQ(call.find("SwitchSkin"), std::string::npos);
  EXPECT_EQ(settings.ReadString("skin", "<none>"), "<none>");
}

TEST(PathFileName, TakesTheLastComponent) {
  EXPECT_EQ(PathFileName("C:\\a\\b.kdsk"), "b.kdsk");
  EXPECT_EQ(PathFileName("a/b"), "b");
  EXPECT_EQ(PathFileName("plain"), "plain");
  // A path that ends in a separator has an empty last component; the folder name before it is not
  // used.
  EXPECT_EQ(PathFileName("C:\\a\\"), "");
}

}  // namespace
}  // namespace qv
