/*
 * Runs the settings dialog against a recorded host and a temporary program folder with two skins
 * and two languages. Showing the dialog reads the host's figures and the settings and writes
 * normalised values back; moving a slider stores its value at once, while skin and language are
 * taken over by the Apply button, which goes through the host's confirm steps. Tests operate the
 * controls by name with window messages, then compare the stored settings, the control texts and
 * the host's list of calls. Whatever the dialog should find at its start has to be in place before
 * the first Dialog() call.
 */
#include "win/settings/parameters_dialog.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <string>
#include <vector>

#include "core/config/languages.h"
#include "core/config/settings_store.h"
#include "core/io/file_store.h"
#include "core/skins/skin_files.h"
#include "win/common/utf.h"
#include "win/dragdrop/ole_session.h"
#include "win/graphics/gdiplus_session.h"
#include "win/settings/parameters_autostart.h"
#include "win/shell/shortcuts.h"
#include "win/skins/skin_loader.h"
#include "win/sound/scheme_sounds.h"
#include "test_folder.h"

namespace qv::win {
namespace {

using test::DistFolder;
using test::TempFolder;

// The dock's side, recorded.
class FakeHost : public ParametersHost {
 public:
  DockFigures Figures() const override { return figures; }
  std::string LoadedSkinFile() const override { return loadedSkin; }
  void BeginConfirm() override { calls.push_back("BeginConfirm"); }
  bool SaveOptions() override {
    calls.push_back("SaveOptions");
    return true;
  }
  void ApplyLanguageTexts() override { calls.push_back("ApplyLanguageTexts"); }
  // The call is recorded before the outcome is decided, so a refused switch shows up as well.
  // loadedSkin changes on success alone; after a failure LoadedSkinFile still names the previous
  // skin.
  bool SwitchSkin(const std::string& package) override {
    calls.push_back("SwitchSkin " + std::string(PathFileName(package)));
    if (!skinLoads)
      return false;
    loadedSkin = std::string(PathFileName(package));
    return true;
  }
  // The flag becomes part of the recorded text, so comparing strings also checks whether a refill
  // was asked for.
  void EndConfirm(bool refill) override {
    calls.push_back(refill ? "EndConfirm refill" : "EndConfirm");
  }

  DockFigures figures{48, 96, 0, 50};
  std::string loadedSkin = "Default.kdsk";
  bool skinLoads = true;
  std::vector<std::string> calls;
};

// The FALSE lets CopyFileW replace a file that is already there.
bool CopyInto(const std::string& from, const std::string& to) {
  return ::CopyFileW(Widen(from).c_str(), Widen(to).c_str(), FALSE) != FALSE;
}

class ParametersDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string program = folder_.Utf8();
    ASSERT_TRUE(io::CreateDirectories(program + "Skins"));
    ASSERT_TRUE(io::CreateDirectories(program + "Languages"));
    // The tests choose by list position: Default is 0 and Graphite 1, Deutsch is 0 and English 1.
    // Another skin or language here could shift those numbers.
    for (const char* skin : {"Default.kdsk", "Graphite.kdsk"})
      ASSERT_TRUE(CopyInto(DistFolder() + "Skins\\" + skin, program + "Skins\\" + skin));
    for (const char* language : {"english.xml", "deutsch.xml"})
      ASSERT_TRUE(
          CopyInto(DistFolder() + "Languages\\" + language, program + "Languages\\" + language));
    // The expected control texts are English, so the language is fixed before a dialog exists.
    ASSERT_EQ(ChooseStartupLanguage(languages_, program + "Languages\\", "english"),
              LanguageChoice::Chosen);
    ASSERT_TRUE(skins_.Load(program + "Skins\\Default.kdsk", program + "Skins\\Current\\"));
  }

  // Made on first use, which leaves a test time to change the host, the settings or the files
  // beforehand. Later calls return the same dialog.
  TfrmParameters& Dialog() {
    if (!dialog_) {
      dialog_ = std::make_unique<TfrmParameters>(
          ParametersServices{settings_, languages_, sounds_, skins_, folder_.Utf8(), host_});
      EXPECT_TRUE(dialog_->Create());
    }
    return *dialog_;
  }
  HWND Control(const char* name) { return Dialog().Control(name); }
  std::string Text(const char* name) {
    // Room for 255 characters and the terminator; a longer text comes back cut.
    wchar_t text[256] = {};
    ::GetWindowTextW(Control(name), text, 256);
    return Narrow(text);
  }
  // CB_SETCURSEL does not notify the parent, so the CBN_SELCHANGE that a user's choice would cause
  // is sent by hand.
  void Select(const char* list, int index) {
    HWND combo = Control(list);
    ::SendMessageW(combo, CB_SETCURSEL, index, 0);
    ::SendMessageW(::GetParent(combo), WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(combo), CBN_SELCHANGE),
                   reinterpret_cast<LPARAM>(combo));
  }
  // The fallback tells a key that was never written from one stored as empty.
  std::string Stored(const char* key) { return settings_.ReadString(key, "<none>"); }

  TGdiplusSession gdiplus_;
  TempFolder folder_{L"parameters"};
  TSettings settings_;
  TLanguages languages_;
  // Must stay above sounds_, whose initialiser dereferences it.
  std::unique_ptr<SoundFileSystem> files_ = MakeWindowsSoundFiles();
  TSchemeSounds sounds_{[](const std::string&) {}, *files_};
  TSkinLoader skins_;
  FakeHost host_;
  // Declared last and so destroyed first, while the services and the host it was given still
  // exist.
  std::unique_ptr<TfrmParameters> dialog_;
};

TEST_F(ParametersDialogTest, FirstShowingWritesTheDialogsDefaults) {
  Dialog().ShowParameters();
  HWND window = Dialog().Handle();
  EXPECT_TRUE(::IsWindowVisible(window));
  RECT client;
  ::GetClientRect(window, &client);
  EXPECT_EQ(client.right, 640);
  EXPECT_EQ(client.bottom, 519);
  EXPECT_TRUE(::GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_APPWINDOW);
  EXPECT_EQ(Stored("iconsize"), "48");
  EXPECT_EQ(Stored("gridhovera"), "255");
  EXPECT_EQ(Stored("transpanel"), "70");
  EXPECT_EQ(Stored("minwindowstepcount"), "20");
  // Showing the dialog does not write every key: this one stays absent.
  EXPECT_EQ(Stored("enablemagnification"), "<none>");
  EXPECT_EQ(Text("TrackBar1:label"), "Icon size: 48 px");
  EXPECT_EQ(Text("Button3"), "Apply");
  EXPECT_EQ(Text("Edit2"), ".mp1;.mp2;.mp3;.wav;.mid;.ogg;.aac;");
  // The list shows the name read from the skin package, not its file name.
  EXPECT_EQ(Text("ComboBox1"), ReadDisplayName(folder_.Utf8() + "Skins\\Default.kdsk"));
  EXPECT_EQ(Text("ComboBox3"), "English");
  // The expected text is 28 characters long; whatever follows it in the label is left open.
  EXPECT_EQ(Text("Label31").substr(0, 28), "Quorvane Dock. Version 5.2.2");
}

TEST_F(ParametersDialogTest, OutOfRangeValuesComeBackNormalised) {
  host_.figures.ConfiguredIconSize = 9999;
  settings_.WriteString("gridhovera", "-7");
  Dialog().ShowParameters();
  EXPECT_EQ(Stored("iconsize"), "500");
  // The large size may not be below the icon size, so 9999 clamped to 500 takes it to 500 too. The
  // -7 below is clamped to the other end, 0.
  EXPECT_EQ(Stored("iconlargesize"), "500");
  EXPECT_EQ(Stored("gridhovera"), "0");
}

TEST_F(ParametersDialogTest, IconSizeAboveTheLargeSizeRaisesIt) {
  Dialog().ShowParameters();
  // TBM_SETPOS moves the thumb without telling the parent; the WM_HSCROLL after it stands for the
  // user's drag.
  HWND slider = Control("TrackBar1");
  ::SendMessageW(slider, TBM_SETPOS, TRUE, 200);
  ::SendMessageW(::GetParent(slider), WM_HSCROLL, MAKEWPARAM(TB_THUMBPOSITION, 200),
                 reinterpret_cast<LPARAM>(slider));
  EXPECT_EQ(Stored("iconsize"), "200");
  EXPECT_EQ(Stored("iconlargesize"), "200");
  EXPECT_EQ(::SendMessageW(Control("TrackBar2"), TBM_GETPOS, 0, 0), 200);
  // The second slider's minimum follows the first one's value, so the large size can't be dragged
  // below 200.
  EXPECT_EQ(::SendMessageW(Control("TrackBar2"), TBM_GETRANGEMIN, 0, 0), 200);
  EXPECT_EQ(Text("TrackBar1:label"), "Icon size: 200 px");
}

TEST_F(ParametersDialogTest, ConfirmRunsTheDocksStepsAndTakesOverTheChoices) {
  Dialog().ShowParameters();
  Select("ComboBox1", 1);  // Graphite
  Select("ComboBox3", 0);  // Deutsch, listed first
  ASSERT_EQ(Text("ComboBox3"), "Deutsch");
  ::SetWindowTextW(Control("Edit1"), L".mkv;");
  ::SendMessageW(Control("Button3"), BM_CLICK, 0, 0);

  // The order matters: options are saved and texts changed before the skin switch, and
  // BeginConfirm and EndConfirm enclose it all. The grid limit was not touched, so no refill is
  // asked for.
  const std::vector<std::string> expected = {"BeginConfirm", "SaveOptions", "ApplyLanguageTexts",
                                             "SwitchSkin Graphite.kdsk", "EndConfirm"};
  EXPECT_EQ(host_.calls, expected);
  EXPECT_EQ(Stored("skin"), "Skins\\Graphite.kdsk");
  EXPECT_EQ(Stored("language"), "deutsch");
  EXPECT_EQ(Stored("Video"), ".mkv;");
  // The confirm also stores the lists the user left alone, here with the default text.
  EXPECT_EQ(Stored("Text"), ".txt;.doc;");
  // Still open, ready for the next confirm, in the new language.
  EXPECT_TRUE(::IsWindowVisible(Dialog().Handle()));
  EXPECT_TRUE(::IsWindowEnabled(Control("Button3")));
  // The literals are split after the hex escapes, because the letters b and e that follow are hex
  // digits and would be read as part of the escape.
  EXPECT_EQ(Text("Button3"),
            "\xC3\x9C"
            "bernehmen");
  EXPECT_EQ(Text("TrackBar1:label"),
            "Symbolgr\xC3\xB6\xC3\x9F"
            "e: 48 px");
}

TEST_F(ParametersDialogTest, ConfirmRefillsStacksOnlyWhenTheGridLimitChanged) {
  Dialog().ShowParameters();
  HWND slider = Control("TrackBar15");
  ::SendMessageW(slider, TBM_SETPOS, TRUE, 60);
  ::SendMessageW(::GetParent(slider), WM_HSCROLL, MAKEWPARAM(TB_ENDTRACK, 0),
                 reinterpret_cast<LPARAM>(slider));
  ::SendMessageW(Control("Button3"), BM_CLICK, 0, 0);
  ASSERT_FALSE(host_.calls.empty());
  // The changed limit reaches the host as the refill flag of the closing step.
  EXPECT_EQ(host_.calls.back(), "EndConfirm refill");
  EXPECT_EQ(Stored("maxgriditems"), "60");
}

TEST_F(ParametersDialogTest, ASkinThatDoesNotLoadIsDeselectedAgain) {
  host_.skinLoads = false;
  Dialog().ShowParameters();
  Select("ComboBox1", 1);
  ::SendMessageW(Control("Button3"), BM_CLICK, 0, 0);
  // The host still reports Default.kdsk as loaded, so the list goes back from 1 to 0.
  EXPECT_EQ(::SendMessageW(Control("ComboBox1"), CB_GETCURSEL, 0, 0), 0);
  EXPECT_TRUE(::IsWindowEnabled(Control("Button3")));
}

TEST_F(ParametersDialogTest, KeyboardMovesConfirmsAndCloses) {
  Dialog().ShowParameters();
  HWND box = Control("CheckBox26");
  ::SetFocus(box);
  ASSERT_EQ(::GetFocus(), box);
  // The messages are built by hand and given straight to HandleDialogMessage, in place of a
  // message loop. A true result means the dialog has used the key and the message needs no further
  // dispatch.
  MSG tab{box, WM_KEYDOWN, VK_TAB, 0, 0, {}};
  EXPECT_TRUE(Dialog().HandleDialogMessage(tab));
  EXPECT_EQ(::GetFocus(), Control("CheckBox11"));

  MSG enter{Control("CheckBox11"), WM_KEYDOWN, VK_RETURN, 0, 0, {}};
  EXPECT_TRUE(Dialog().HandleDialogMessage(enter));
  EXPECT_FALSE(host_.calls.empty()) << "Enter confirms";

  MSG escape{Control("CheckBox11"), WM_KEYDOWN, VK_ESCAPE, 0, 0, {}};
  EXPECT_TRUE(Dialog().HandleDialogMessage(escape));
  EXPECT_FALSE(::IsWindowVisible(Dialog().Handle()));
  EXPECT_NE(Dialog().Handle(), nullptr) << "closing only hides it";
}

// The rows show the scheme without writing it; the user's edits go into
// the scheme file at once.
TEST_F(ParametersDialogTest, SoundRowsWriteTheSchemeOnlyOnTheUsersEdits) {
  const std::string schemes = folder_.Utf8() + "Sounds\\Default\\";
  ASSERT_TRUE(io::CreateDirectories(schemes));
  const std::string dist = DistFolder() + "Sounds\\Default\\";
  ASSERT_TRUE(CopyInto(dist + "Default.ini", schemes + "Default.ini"));
  ASSERT_TRUE(CopyInto(dist + "OnClick.wav", schemes + "OnClick.wav"));
  // Filling an edit control raises the same change notification as typing does. Equal bytes after
  // the showing prove that the dialog doesn't take its own filling for an edit.
  const std::string before = io::ReadWholeFile(schemes + "Default.ini").bytes;
  Dialog().ShowParameters();
  EXPECT_EQ(Text("ComboBox2"), "Default");
  EXPECT_EQ(Text("Edit5"), schemes + "OnClick.wav");
  EXPECT_EQ(io::ReadWholeFile(schemes + "Default.ini").bytes, before);

  ::SetWindowTextW(Control("Edit5"), L"Other.wav");
  ::SendMessageW(Control("CheckBox13"), BM_CLICK, 0, 0);
  TSoundSchemes& scheme = sounds_.Schemes();
  const std::string after = io::ReadWholeFile(schemes + "Default.ini").bytes;
  EXPECT_NE(after.find("OnClick=Other.wav"), std::string::npos) << after;
  // The row started enabled, so one click on its box turns the sound off.
  EXPECT_FALSE(scheme.IsEnabled("OnClick"));
  EXPECT_EQ(Stored("sounds"), "Default");
}

// The box acts at once, without a confirm: a shortcut to the running
// program in the Startup folder, and none again.
TEST_F(ParametersDialogTest, AutostartBoxMakesAndRemovesTheStartupShortcut) {
  // Shell links are COM objects, so OLE has to be up for as long as shortcuts are made and read.
  TOleSession ole;
  const std::string link = AutostartLinkPath();
  ASSERT_FALSE(link.empty());
  ::DeleteFileW(Widen(link).c_str());
  Dialog().ShowParameters();
  HWND box = Control("CheckBox24");
  EXPECT_EQ(::SendMessageW(box, BM_GETCHECK, 0, 0), BST_UNCHECKED);

  ::SendMessageW(box, BM_CLICK, 0, 0);
  ASSERT_TRUE(io::FileExists(link));
  wchar_t self[MAX_PATH] = {};
  ::GetModuleFileNameW(nullptr, self, MAX_PATH);
  // The running program is the test itself, so the link must lead to its own path.
  EXPECT_EQ(ResolveShortcut(link), Narrow(self));

  ::SendMessageW(box, BM_CLICK, 0, 0);
  EXPECT_FALSE(io::FileExists(link));
}

}  // namespace
}  // namespace qv::win
