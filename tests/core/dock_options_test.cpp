/*
 * Checks how dock options travel between settings text and the DockOptions struct, and how
 * out-of-range values are brought back. ReadOptions turns text into checked values and derives the
 * grid fade table, WriteOptions turns them back into text, and LoadOptions and SaveOptions add the
 * file around them. Reading and writing use different fixed key orders, each held in a table here.
 * Smaller tests cover the fade table and the list of change kinds on their own. Most cases compare
 * a whole struct or make a round trip, so a new option needs an entry in both order tables and in
 * both expected structs.
 */
#include "core/config/dock_options.h"

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/config/change_kinds.h"
#include "core/config/grid_fade.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

struct KeyText {
  const char* key;
  const char* text;
};

// One valid, non-default value per option, in the order the options are
// read, and the text each is written back as.
struct StoredOption {
  const char* key;
  const char* text;
  const char* written;
};

// The row order matters as well as the values, since ReadOrder takes its expected key order from
// here. Two rows come back changed: windowsreflection is written as 0 whatever was stored, and
// changesupport is put in its own fixed order with a closing comma.
const StoredOption kStored[] = {
    {"transpanel", "40", "40"},
    {"icontransreflection", "30", "30"},
    {"panelhidein", "15", "15"},
    {"iconsize", "64", "64"},
    {"iconlargesize", "96", "96"},
    {"windowsreflection", "1", "0"},
    {"maxstacksicon", "12", "12"},
    {"showindicators", "0", "0"},
    {"hidestacks", "0", "0"},
    {"iconreflectionspace", "-5", "-5"},
    {"paneloffset", "7", "7"},
    {"minimizeintodock", "1", "1"},
    {"minwindowstepcount", "30", "30"},
    {"minizeffect", "1", "1"},
    {"changesupport", "removed,modified", "modified,removed,"},
    {"showabove", "1", "1"},
    {"autoresizedock", "1", "1"},
    {"previewtimestart", "25", "25"},
    {"gridiconsize", "90", "90"},
    {"fanitemsize", "100", "100"},
    {"autoshowdock", "0", "0"},
    {"showiconshadow", "0", "0"},
    {"dock3d", "0", "0"},
    {"maxgriditems", "120", "120"},
    {"previewwholegridtext", "1", "1"},
    {"usepoof", "1", "1"},
    {"bordericon", "6", "6"},
    {"stackshowalpha", "90", "90"},
    {"stackgridtrans", "200", "200"},
    {"stackgridstep", "20", "20"},
    {"stackfanstep", "15", "15"},
    {"onclickicon", "1", "1"},
    {"iconmirrorblurvalue", "60", "60"},
    {"enablemagnification", "0", "0"},
    {"enablehoveritem", "1", "1"},
    {"gridhovera", "210", "210"},
    {"gridhoverr1", "1", "1"},
    {"gridhoverg1", "2", "2"},
    {"gridhoverb1", "3", "3"},
    {"gridhoverr2", "4", "4"},
    {"gridhoverg2", "5", "5"},
    {"gridhoverb2", "6", "6"},
    {"gridhoverr3", "7", "7"},
    {"gridhoverg3", "8", "8"},
    {"gridhoverb3", "9", "9"},
};

// Differs from the read order on purpose of the check: for example panelhidein comes before
// icontransreflection here, and each blue grid value before its green one.
const std::vector<std::string> kSaveOrder = {
    "transpanel",
    "panelhidein",
    "icontransreflection",
    "iconsize",
    "iconlargesize",
    "windowsreflection",
    "showindicators",
    "hidestacks",
    "maxstacksicon",
    "gridiconsize",
    "fanitemsize",
    "iconreflectionspace",
    "paneloffset",
    "minimizeintodock",
    "autoresizedock",
    "minwindowstepcount",
    "minizeffect",
    "changesupport",
    "showabove",
    "previewtimestart",
    "autoshowdock",
    "showiconshadow",
    "dock3d",
    "previewwholegridtext",
    "usepoof",
    "bordericon",
    "stackgridstep",
    "stackfanstep",
    "stackshowalpha",
    "stackgridtrans",
    "onclickicon",
    "iconmirrorblurvalue",
    "enablemagnification",
    "enablehoveritem",
    "gridhovera",
    "gridhoverr1",
    "gridhoverb1",
    "gridhoverg1",
    "gridhoverr2",
    "gridhoverb2",
    "gridhoverg2",
    "gridhoverr3",
    "gridhoverb3",
    "gridhoverg3",
    "maxgriditems",
};

std::vector<std::string> ReadOrder() {
  std::vector<std::string> keys;
  for (const StoredOption& option : kStored)
    keys.push_back(option.key);
  return keys;
}

// Keeps document order and would show a duplicate key twice, so comparing the result also proves
// that no key was added a second time.
std::vector<std::string> ChildNames(pugi::xml_node parent) {
  std::vector<std::string> names;
  for (pugi::xml_node child : parent.children())
    names.push_back(child.name());
  return names;
}

DockOptions Defaults() {
  DockOptions o;
  // 70 percent of 255 is 178.5, which is held as 178.
  o.PanelOpacity = o.ReflectionOpacity = 178;
  o.ConfiguredIconSize = 50;
  o.LargeIconSize = 70;
  o.MaxStacksIcon = 10;
  o.ShowIndicators = o.HideStacks = true;
  o.MinWindowStepCount = 20;
  o.PreviewTimeStart = 50;
  o.GridIconSize = o.FanItemSize = 70;
  o.AutoShowDock = o.ShowIconShadow = o.Dock3D = o.EnableMagnification = true;
  o.MaxGridItems = 80;
  o.StackShowAlpha = 100;
  o.StackGridTrans = 140;
  o.StackGridStep = 11;
  o.StackFanStep = 8;
  o.IconMirrorBlurValue = 80;
  o.GridHoverA = 230;
  o.GridHoverR1 = o.GridHoverG1 = o.GridHoverB1 = 224;
  o.GridHoverR2 = o.GridHoverG2 = o.GridHoverB2 = 134;
  o.GridHoverR3 = o.GridHoverG3 = o.GridHoverB3 = 100;
  // Derived, not stored: it follows from StackGridStep 11 and StackGridTrans 140, so a change to
  // either default changes this row too. It has one entry more than there are steps.
  o.GridFadeTable = {0, 0, 0, 0, 0, 0, 0, 28, 56, 84, 112, 140};
  return o;
}

DockOptions StoredValues() {
  // Fields not set below keep the struct's own initial values. The switches stored as 0 in
  // kStored, such as showindicators and dock3d, rely on those being false.
  DockOptions o;
  // 40 percent of 255 is exactly 102; the 30 percent below gives 76.5 and is held as 76.
  o.PanelOpacity = 102;
  o.ReflectionOpacity = 76;
  o.PanelHideIn = 15;
  o.ConfiguredIconSize = 64;
  o.LargeIconSize = 96;
  o.MaxStacksIcon = 12;
  o.IconReflectionSpace = -5;
  o.PanelOffset = 7;
  o.MinimizeIntoDock = true;
  o.MinWindowStepCount = 30;
  o.MinimizeEffect = 1;
  o.ChangeKinds = kChangeRemoved | kChangeModified;
  o.ShowAbove = o.AutoResizeDock = true;
  o.PreviewTimeStart = 25;
  o.GridIconSize = 90;
  o.FanItemSize = 100;
  o.MaxGridItems = 120;
  o.PreviewWholeGridText = o.UsePoof = true;
  o.BorderIcon = 6;
  o.StackShowAlpha = 90;
  o.StackGridTrans = 200;
  o.StackGridStep = 20;
  o.StackFanStep = 15;
  o.OnClickIcon = 1;
  o.IconMirrorBlurValue = 60;
  o.EnableHoverItem = true;
  o.GridHoverA = 210;
  o.GridHoverR1 = 1, o.GridHoverG1 = 2, o.GridHoverB1 = 3;
  o.GridHoverR2 = 4, o.GridHoverG2 = 5, o.GridHoverB2 = 6;
  o.GridHoverR3 = 7, o.GridHoverG3 = 8, o.GridHoverB3 = 9;
  // Uses the real builder, so this only proves that the stored step and opacity reach it; the
  // numbers themselves are checked in GridFadeTableTest.
  o.GridFadeTable = BuildGridFadeTable(20, 200);
  return o;
}

TEST(DockOptionsTest, EmptyDocumentGivesTheDefaults) {
  // No file name and no content: each key is missing, so each field has to come from its default.
  TSettings settings;
  EXPECT_EQ(ReadOptions(settings), Defaults());
}

TEST(DockOptionsTest, EveryOptionIsReadIntoItsFieldAndWrittenBack) {
  TSettings stored;
  for (const StoredOption& option : kStored)
    stored.WriteString(option.key, option.text);
  // The struct is compared whole, so a value read into the wrong field fails even if writing makes
  // the same mistake and the text comes back right.
  DockOptions options = ReadOptions(stored);
  EXPECT_EQ(options, StoredValues());

  TSettings written;
  WriteOptions(options, written);
  for (const StoredOption& option : kStored) {
    // The fallback "?" is not among the expected texts, so a key that was never written shows up
    // as a failure.
    EXPECT_EQ(written.ReadString(option.key, "?"), option.written) << option.key;
  }
}

TEST(DockOptionsTest, WritesInTheFixedOrderWhenStartingEmpty) {
  TSettings settings;
  WriteOptions(Defaults(), settings);
  EXPECT_EQ(ChildNames(settings.Document.child("settings")), kSaveOrder);
}

// The result is checked through the written text, so a case covers reading, range check and
// writing together.
struct NormaliseCase {
  std::vector<KeyText> stored;
  KeyText written;  // one option's text after the held values are written back
};

// The value used for bad input is not always the default for a missing key: a bad iconsize becomes
// 40 while a missing one gives 50, and maxstacksicon gives 8 against 10. Sizes are made even by
// rounding down, so 33 becomes 32. Switches and small numbers keep their low 8 bits, so 256 reads
// as 0 and 257 as 1, while "yes" is no number and leaves the default.
const NormaliseCase kNormaliseCases[] = {
    {{{"iconsize", "33"}}, {"iconsize", "32"}},
    {{{"iconsize", "600"}}, {"iconsize", "40"}},
    {{{"iconsize", "31"}}, {"iconsize", "40"}},
    {{{"iconsize", "100"}, {"iconlargesize", "90"}}, {"iconsize", "100"}},
    {{{"iconsize", "100"}, {"iconlargesize", "90"}}, {"iconlargesize", "40"}},
    // The large size is compared with the resting size after the resting
    // size's range check but before it is made even.
    {{{"iconsize", "600"}, {"iconlargesize", "45"}}, {"iconlargesize", "44"}},
    {{{"iconsize", "33"}, {"iconlargesize", "32"}}, {"iconlargesize", "40"}},
    {{{"iconsize", "33"}, {"iconlargesize", "33"}}, {"iconlargesize", "32"}},
    {{{"iconlargesize", "501"}}, {"iconlargesize", "40"}},
    // Kept below the resting 50 as stored; the layout then magnifies nothing.
    {{{"iconlargesize", "0"}}, {"iconlargesize", "40"}},
    {{{"minwindowstepcount", "5"}}, {"minwindowstepcount", "20"}},
    {{{"minwindowstepcount", "100"}}, {"minwindowstepcount", "100"}},
    {{{"bordericon", "21"}}, {"bordericon", "0"}},
    {{{"bordericon", "20"}}, {"bordericon", "20"}},
    {{{"maxgriditems", "0"}}, {"maxgriditems", "80"}},
    {{{"maxgriditems", "1"}}, {"maxgriditems", "1"}},
    {{{"panelhidein", "3601"}}, {"panelhidein", "0"}},
    {{{"panelhidein", "3600"}}, {"panelhidein", "3600"}},
    {{{"maxstacksicon", "19"}}, {"maxstacksicon", "8"}},
    {{{"iconreflectionspace", "-21"}}, {"iconreflectionspace", "0"}},
    {{{"iconreflectionspace", "-20"}}, {"iconreflectionspace", "-20"}},
    {{{"paneloffset", "101"}}, {"paneloffset", "0"}},
    {{{"previewtimestart", "-1"}}, {"previewtimestart", "50"}},
    {{{"gridiconsize", "39"}}, {"gridiconsize", "70"}},
    {{{"fanitemsize", "151"}}, {"fanitemsize", "70"}},
    {{{"onclickicon", "2"}}, {"onclickicon", "0"}},
    {{{"iconmirrorblurvalue", "101"}}, {"iconmirrorblurvalue", "80"}},
    {{{"stackgridstep", "4"}}, {"stackgridstep", "11"}},
    {{{"stackfanstep", "201"}}, {"stackfanstep", "8"}},
    {{{"showindicators", "2"}}, {"showindicators", "1"}},
    {{{"showindicators", "256"}}, {"showindicators", "0"}},
    {{{"showindicators", "yes"}}, {"showindicators", "1"}},
    {{{"windowsreflection", "1"}}, {"windowsreflection", "0"}},
    {{{"minizeffect", "257"}}, {"minizeffect", "1"}},
    {{{"gridhoverb3", "$1FF"}}, {"gridhoverb3", "255"}},
    {{{"changesupport", "name,added"}}, {"changesupport", "added,name,"}},
};

TEST(DockOptionsTest, LoadBringsValuesIntoRange) {
  for (const NormaliseCase& c : kNormaliseCases) {
    SCOPED_TRACE(std::string(c.stored.front().key) + " = " + c.stored.front().text);
    TSettings settings;
    for (const KeyText& value : c.stored)
      settings.WriteString(value.key, value.text);
    DockOptions options = ReadOptions(settings);
    // Whatever was stored, the table must fit the step count after its range check; a stored
    // stackgridstep of 4 becomes 11 and needs 12 entries.
    EXPECT_EQ(options.GridFadeTable.size(), static_cast<size_t>(options.StackGridStep) + 1);

    TSettings written;
    WriteOptions(options, written);
    EXPECT_EQ(written.ReadString(c.written.key, ""), c.written.text);
  }
}

struct PercentCase {
  const char* key;
  // A pointer to member lets one loop check different opacity fields.
  uint8_t DockOptions::*held;
  const char* percent;
  int opacity;
  const char* written;
};

// Reading scales by 255 / 100 and rounds halves to the even number: 50 gives 127.5 and so 128, 70
// gives 178.5 and so 178. Writing scales back and rounds, so 128 becomes 50.2 and then 50. For 101
// the held 2 is 0.78 percent, written as 1.
TEST(DockOptionsTest, PercentagesAreHeldAsOpacityBytes) {
  const PercentCase cases[] = {
      {"transpanel", &DockOptions::PanelOpacity, "100", 255, "100"},
      {"transpanel", &DockOptions::PanelOpacity, "50", 128, "50"},
      {"transpanel", &DockOptions::PanelOpacity, "70", 178, "70"},
      {"transpanel", &DockOptions::PanelOpacity, "101", 2, "1"},  // low 8 bits of 258
      {"icontransreflection", &DockOptions::ReflectionOpacity, "0x64", 255, "100"},
  };
  for (const PercentCase& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " = " + c.percent);
    TSettings settings;
    settings.WriteString(c.key, c.percent);
    DockOptions options = ReadOptions(settings);
    EXPECT_EQ(options.*c.held, c.opacity);

    TSettings written;
    WriteOptions(options, written);
    EXPECT_EQ(written.ReadString(c.key, ""), c.written);
  }
}

struct OpacityCase {
  const char* percent;
  int opacity;
};

TEST(DockOptionsTest, DraggedIconOpacityIsReadAtUse) {
  // An empty text counts as missing and gives 178, the same as 70 percent, whereas a stored "0" is
  // a real value and stays 0.
  const OpacityCase cases[] = {{"", 178}, {"100", 255}, {"0", 0}, {"50", 128}};
  for (const OpacityCase& c : cases) {
    TSettings settings;
    settings.WriteString("transmoveitem", c.percent);
    EXPECT_EQ(TransMoveItemOpacity(settings), c.opacity) << c.percent;
  }
}

struct FadeCase {
  int steps;
  int trans;
  std::vector<uint8_t> table;
};

// With 11 steps half is 5.5, rounded to 6, so entries 0 to 6 are clear. The other five rise by 140
// / 5 = 28 up to the full 140. With 5 steps half is 2.5 and rounds to the even 2, leaving three
// rises of 85. Zero steps still give one entry, and a negative count gives none.
TEST(GridFadeTableTest, StaysClearForHalfTheStepsThenRises) {
  const FadeCase cases[] = {
      {11, 140, {0, 0, 0, 0, 0, 0, 0, 28, 56, 84, 112, 140}},
      {5, 255, {0, 0, 0, 85, 170, 255}},
      {7, 30, {0, 0, 0, 0, 0, 10, 20, 30}},  // half of 7 rounds to 4
      {8, 2, {0, 0, 0, 0, 0, 0, 1, 2, 2}},   // 0.5 -> 0, 1.5 -> 2
      {1, 255, {0, 255}},
      {0, 255, {0}},
      {-1, 255, {}},
  };
  for (const FadeCase& c : cases) {
    EXPECT_EQ(BuildGridFadeTable(c.steps, c.trans), c.table) << c.steps << ", " << c.trans;
  }
}

struct KindsCase {
  const char* text;
  ChangeKindSet kinds;
};

TEST(ChangeKindsTest, WritesTheSetKindsInFixedOrder) {
  const KindsCase cases[] = {
      {"", 0},
      {"added,modified,removed,name,",
       kChangeName | kChangeAdded | kChangeRemoved | kChangeModified},
      {"added,name,", kChangeName | kChangeAdded},
      {"removed,", kChangeRemoved},
  };
  // Checked in both directions, so these texts must be exactly what writing produces, closing
  // comma included.
  for (const KindsCase& c : cases) {
    EXPECT_EQ(ChangeKindsToText(c.kinds), c.text);
    EXPECT_EQ(TextToChangeKinds(c.text), c.kinds) << c.text;
  }
}

// Words are matched with case and spaces intact: "Added" and " added" are skipped. Empty parts
// between commas do no harm, and a repeated word sets the same bit again. These texts are not in
// written form, so only reading is checked.
TEST(ChangeKindsTest, ReadsExactWordsAndSkipsTheRest) {
  const KindsCase cases[] = {
      {"name,added", kChangeName | kChangeAdded},
      {"modified", kChangeModified},
      {"Added,foo,,removed", kChangeRemoved},
      {",,,", 0},
      {"name,name,", kChangeName},
      {" added,added ", 0},
  };
  for (const KindsCase& c : cases) {
    EXPECT_EQ(TextToChangeKinds(c.text), c.kinds) << c.text;
  }
}

// A fresh folder per test, removed with everything in it.
class OptionsFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The counter separates tests within one process and the process id separates test runs going
    // on at the same time, so no two share a folder.
    static std::atomic<int> counter{0};
    dir_ = fs::temp_directory_path() /
           ("qv_options_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    fs::create_directories(dir_);
    settings_.FileName = (dir_ / "Settings.xml").string();
  }
  void TearDown() override {
    // Taking the error code keeps a failed removal from throwing out of the clean-up; a leftover
    // folder does not fail the test.
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }

  // The returned node points into file_, which is why the document is a member and not a local. A
  // second call loads it anew and ends the use of earlier nodes.
  pugi::xml_node ParseFile() {
    EXPECT_TRUE(file_.load_file(settings_.FileName.c_str()));
    return file_.child("settings");
  }

  fs::path dir_;
  TSettings settings_;
  pugi::xml_document file_;
};

TEST_F(OptionsFileTest, FirstStartListsEveryOptionReadAndKeepsTheDefaults) {
  LoadedOptions first = LoadOptions(settings_);
  EXPECT_EQ(first.Load, SettingsLoadResult::Missing);
  EXPECT_EQ(first.Options, Defaults());
  // Saves the settings directly, without SaveOptions, so the file holds just what reading the
  // options put into the document.
  ASSERT_TRUE(settings_.Save());

  pugi::xml_node root = ParseFile();
  EXPECT_EQ(ChildNames(root), ReadOrder());
  // Reading a missing key leaves an empty element behind: the file names the option but stores no
  // value for it.
  for (pugi::xml_node child : root.children())
    EXPECT_FALSE(child.first_child()) << child.name();

  // A separate settings object has to get its content from the file, which shows that the empty
  // elements still mean the defaults and that the file now counts as loaded.
  TSettings next;
  next.FileName = settings_.FileName;
  LoadedOptions second = LoadOptions(next);
  EXPECT_EQ(second.Load, SettingsLoadResult::Loaded);
  EXPECT_EQ(second.Options, Defaults());
}

TEST_F(OptionsFileTest, SaveWritesTheOptionsInTheFixedOrder) {
  // Nothing was loaded before, so the document starts empty and the order comes from the writes
  // alone. After a load the keys would already stand in read order, as the test above shows.
  ASSERT_TRUE(SaveOptions(StoredValues(), settings_));
  EXPECT_EQ(ChildNames(ParseFile()), kSaveOrder);
}

TEST_F(OptionsFileTest, MalformedFileGivesTheDefaults) {
  // The closing settings tag is missing. The stream is a temporary, so it is closed and its text
  // is on disk before the load begins.
  std::ofstream(settings_.FileName) << "<settings><iconsize>64</iconsize>";
  LoadedOptions loaded = LoadOptions(settings_);
  EXPECT_EQ(loaded.Load, SettingsLoadResult::MovedAside);
  // The 64 in front of the break must not be picked up: a file that fails to parse counts as a
  // whole, and iconsize stays at its default of 50.
  EXPECT_EQ(loaded.Options, Defaults());
  // The broken file is kept under a new name, so the user's text is still there after the defaults
  // take over.
  EXPECT_TRUE(fs::exists(settings_.FileName + ".bad"));
}

}  // namespace
}  // namespace qv
