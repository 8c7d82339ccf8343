/*
 * Drives TParametersForm through a fake view and a settings store, checking both what the form
 * shows and what it writes back. Fill puts the settings and the dock's figures on the view;
 * SliderMoved, CheckClicked, RadioChosen and SwatchChosen then play the user. The fake view keeps
 * the last value shown for each control in maps and also logs the calls in order, so a test can
 * look up an outcome by control name or compare the sequence. Every test runs Fill before it plays
 * a user action.
 */
#include "core/settings_dialog/parameters_form.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/config/languages.h"
#include "core/config/settings_store.h"
#include "core/settings_dialog/parameters_controls.h"

namespace qv {
namespace {

// Records what the form shows, in order.
class FakeView : public ParametersView {
 public:
  void ShowFileTypes(const std::array<std::string, 4>& lists) override {
    fileTypes = lists;
    Note("filetypes");
  }
  void ShowSliderRange(std::string_view slider, SliderRange range) override {
    // Only the minimum is logged, as that is the end that follows the icon size: a size of 48
    // gives "range TrackBar2 48".
    Note("range " + std::string(slider) + " " + std::to_string(range.Min));
  }
  void ShowSliderPosition(std::string_view slider, int position) override {
    positions[std::string(slider)] = position;
    Note("slider " + std::string(slider) + " " + std::to_string(position));
  }
  void ShowChecked(std::string_view box, bool checked) override {
    checks[std::string(box)] = checked;
    Note("check " + std::string(box));
  }
  void ShowRadio(std::string_view key, int chosen) override {
    radios[std::string(key)] = chosen;
    Note("radio " + std::string(key));
  }
  void ShowSwatch(std::string_view swatch, Rgb colour) override {
    swatches[std::string(swatch)] = colour;
    Note("swatch " + std::string(swatch));
  }
  void ShowCaption(std::string_view control, const std::string& text) override {
    captions[std::string(control)] = text;
    // Captions, headings and group captions share this one kind, so Steps folds any mix of them
    // into a single "texts" entry.
    Note("texts");
  }
  void ShowLabel(std::string_view control, const std::string& text) override {
    labels[std::string(control)] = text;
    Note("label " + std::string(control));
  }
  void ShowHeading(ParametersPage page, const std::string& text) override {
    headings[page] = text;
    Note("texts");
  }
  void ShowGroupCaptions(const std::string& first, const std::string& second) override {
    groups = {first, second};
    Note("texts");
  }
  void SelectSkinFile(const std::string& fileName) override {
    selectedSkin = fileName;
    Note("skin");
  }

  // One entry per run of the same kind of call, so the order of the
  // showing's steps reads at a glance.
  std::vector<std::string> Steps() const {
    std::vector<std::string> steps;
    for (const std::string& call : calls) {
      // The kind is the text before the first space. For a note without a space, find returns npos
      // and substr takes the whole string.
      const std::string kind = call.substr(0, call.find(' '));
      // Labels follow every slider change; they tell nothing of the order.
      if (kind == "label")
        continue;
      // Only neighbours are folded, so a kind that comes back later is listed again. Slider,
      // label, slider gives one "slider", because the skipped label does not break the run.
      if (steps.empty() || steps.back() != kind)
        steps.push_back(kind);
    }
    return steps;
  }

  std::array<std::string, 4> fileTypes;
  std::map<std::string, int> positions;
  std::map<std::string, bool> checks;
  std::map<std::string, int> radios;
  std::map<std::string, Rgb> swatches;
  std::map<std::string, std::string> captions;
  std::map<std::string, std::string> labels;
  std::array<std::string, 2> groups;
  std::map<ParametersPage, std::string> headings;
  std::string selectedSkin;
  std::vector<std::string> calls;

 private:
  void Note(std::string call) { calls.push_back(std::move(call)); }
};

// Texts with %d are filled with the slider's number, the others are shown as they stand. Several
// texts are left out on purpose, so that the form's fallbacks come into play.
constexpr char kLanguage[] =
    "<language><languagename>english</languagename><description>English</description>"
    "<iconsize>Icon size: %d px</iconsize><bordericon>Space: %d</bordericon>"
    "<transparency>Transparency: %d %</transparency><stackfanstep>Fan speed</stackfanstep>"
    "<icons>Icons</icons><other>Other</other><apply>Apply now</apply></language>";

class ParametersFormTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(languages.LoadFromText(kLanguage)); }

  FillContext Context() const {
    FillContext context;
    // In order these are the figures for iconsize, iconlargesize, panelhidein and maxgriditems, as
    // the fresh-file test finds them stored.
    context.Figures = {48, 96, 5, 50};
    context.LoadedSkinFile = "Glass.kdsk";
    return context;
  }
  std::string Stored(const char* key) { return settings.ReadString(key, "<none>"); }

  TSettings settings;
  TLanguages languages;
  FakeView view;
  // Has to stay below the three members it is built from, since members are initialised in the
  // order of declaration. The languages get their texts later, in SetUp, which is still ahead of
  // any Fill.
  TParametersForm form{settings, languages, view};
};

TEST_F(ParametersFormTest, ShowingRunsItsStepsInOrder) {
  form.Fill(Context());
  // File types; sliders; minimize effect; texts; check boxes with dock3d and
  // usepoof; swatches; onclickicon and the autostart box; the skin.
  const std::vector<std::string> expected = {"filetypes", "slider", "range", "slider",
                                             "radio",     "texts",  "check", "radio",
                                             "swatch",    "radio",  "check", "skin"};
  std::vector<std::string> steps = view.Steps();
  // TrackBar1's handler sets TrackBar2's range before TrackBar2 is placed.
  EXPECT_EQ(view.calls[1], "slider TrackBar1 48");
  // The raw log keeps the labels that Steps leaves out, so the range call sits at index 3 and not
  // at 2.
  EXPECT_EQ(view.calls[2], "label TrackBar1");
  EXPECT_EQ(view.calls[3], "range TrackBar2 48");
  EXPECT_EQ(steps, expected);
  EXPECT_EQ(view.selectedSkin, "Glass.kdsk");
}

TEST_F(ParametersFormTest, FreshFileShowsTheDialogsDefaultsAndWritesTheSliders) {
  form.Fill(Context());
  EXPECT_EQ(view.fileTypes[0], ".avi;.mpg;.m2v;.mp4;.mov;.flv;");
  EXPECT_EQ(view.fileTypes[3], ".txt;.doc;");
  // The dock's own figures for these four.
  EXPECT_EQ(Stored("iconsize"), "48");
  EXPECT_EQ(Stored("iconlargesize"), "96");
  EXPECT_EQ(Stored("panelhidein"), "5");
  EXPECT_EQ(Stored("maxgriditems"), "50");
  // The dialog's defaults, which are not all the dock's.
  EXPECT_EQ(Stored("gridhovera"), "255");
  // This option runs against its slider: the two add up to 110, so the stored 20 is shown as
  // position 90.
  EXPECT_EQ(Stored("minwindowstepcount"), "20");
  EXPECT_EQ(view.positions["TrackBar9"], 90);
  // 140 of 255 is 54.9 percent, shown as 55; going back, 55 percent is 140.25 and is stored as 140
  // again.
  EXPECT_EQ(Stored("stackgridtrans"), "140");
  EXPECT_EQ(view.positions["TrackBar20"], 55);
  // The magnification box shows unchecked, but an unchecked box was not
  // changed, so the option stays unset and the dock keeps magnifying.
  EXPECT_FALSE(view.checks["CheckBox26"]);
  EXPECT_EQ(Stored("enablemagnification"), "<none>");
  EXPECT_TRUE(view.checks["CheckBox1"]);
  EXPECT_EQ(Stored("showindicators"), "1");
  EXPECT_EQ(view.radios["dock3d"], 1);
  EXPECT_EQ(Stored("dock3d"), "1");
  EXPECT_EQ(view.swatches["Image2"], (Rgb{80, 80, 80}));
  EXPECT_EQ(view.swatches["Image3"], (Rgb{192, 192, 192}));
  EXPECT_EQ(view.swatches["Image4"], (Rgb{96, 96, 96}));
  // Filling a swatch is no choice of the user's.
  EXPECT_EQ(Stored("gridhoverr1"), "<none>");
}

TEST_F(ParametersFormTest, OutOfRangeValuesComeBackNormalised) {
  struct Case {
    const char* key;
    const char* value;
    const char* stored;
  };
  // A stored value is turned into a slider position, held to the slider's range and turned back.
  // For bordericon, 21 halves to position 10 and is written as 20. For minwindowstepcount, 5 gives
  // position 105, which is cut to 100 and written as 10, while 500 gives -390, which is raised to
  // 10 and written as 100. Text that is no number, as for stackfanstep, still ends in a usable
  // figure.
  const Case cases[] = {
      {"gridhovera", "-7", "0"},
      {"gridhovera", "9999", "255"},
      {"bordericon", "21", "20"},
      {"bordericon", "7", "6"},
      {"minwindowstepcount", "5", "10"},
      {"minwindowstepcount", "500", "100"},
      {"iconreflectionspace", "-99", "-20"},
      {"maxstacksicon", "3", "8"},
      {"stackfanstep", "x", "8"},
      {"transpanel", "101", "100"},
      {"maxgriditems", "0", "1"},
      {"stackgridstep", "999", "200"},
  };
  for (const Case& c : cases) {
    // Each case gets its own store, since Fill writes values back and one case would otherwise
    // leave them for the next.
    TSettings own;
    FakeView ownView;
    TParametersForm ownForm(own, languages, ownView);
    // The form already exists when the value is written, so the case passes only if Fill itself
    // reads the store.
    own.WriteString(c.key, c.value);
    ownForm.Fill(Context());
    EXPECT_EQ(own.ReadString(c.key, ""), c.stored) << c.key << " " << c.value;
  }
}

TEST_F(ParametersFormTest, DockFiguresOutOfRangeAreClampedAndWrittenBack) {
  FillContext context = Context();
  context.Figures.ConfiguredIconSize = 9999;
  context.Figures.LargeIconSize = 10;
  form.Fill(context);
  // 9999 is cut to the upper limit of 500. That size becomes the minimum of the large size, which
  // lifts its 10 to 500 and leaves TrackBar2 a single position.
  EXPECT_EQ(Stored("iconsize"), "500");
  EXPECT_EQ(Stored("iconlargesize"), "500");
  EXPECT_EQ(form.RangeOf("TrackBar2").Min, 500);
}

TEST_F(ParametersFormTest, IconSizeAboveLargeSizeRaisesIt) {
  form.Fill(Context());
  // 120 is above the large size of 96, so the new minimum of TrackBar2 pushes that slider up, and
  // both options are written.
  form.SliderMoved("TrackBar1", 120);
  EXPECT_EQ(view.positions["TrackBar2"], 120);
  EXPECT_EQ(Stored("iconsize"), "120");
  EXPECT_EQ(Stored("iconlargesize"), "120");
  EXPECT_EQ(form.RangeOf("TrackBar2").Min, 120);
  // Lowering it again leaves the large size where it is.
  form.SliderMoved("TrackBar1", 40);
  EXPECT_EQ(view.positions["TrackBar2"], 120);
  EXPECT_EQ(form.RangeOf("TrackBar2").Min, 40);
  // The minimum is now 40, so a move to 30 is stopped there.
  form.SliderMoved("TrackBar2", 30);
  EXPECT_EQ(Stored("iconlargesize"), "40");
}

TEST_F(ParametersFormTest, PatternLabelsFollowTheShownNumber) {
  form.Fill(Context());
  EXPECT_EQ(view.labels["TrackBar1"], "Icon size: 48 px");
  // The label shows the position, not the stored value: position 7 is stored doubled, as 14.
  form.SliderMoved("TrackBar16", 7);
  EXPECT_EQ(Stored("bordericon"), "14");
  EXPECT_EQ(view.labels["TrackBar16"], "Space: 7");
  // 90 percent of 255 is 229.5 and is stored as 230, while the label keeps the 90. The lone %
  // after the number in this text is shown unchanged.
  form.SliderMoved("TrackBar13", 90);
  EXPECT_EQ(Stored("gridhovera"), "230");
  EXPECT_EQ(view.labels["TrackBar13"], "Transparency: 90 %");
  EXPECT_EQ(view.labels["TrackBar17"], "Fan speed");
  EXPECT_EQ(view.captions["Button3"], "Apply now");
  // Texts the language lacks fall back where a blank would be useless.
  EXPECT_EQ(view.captions["Button6"], "Read");
  EXPECT_EQ(view.headings[ParametersPage::Icons], "Icons");
  EXPECT_EQ(view.headings[ParametersPage::FileTypes], "File types");
  EXPECT_EQ(view.groups[0], "Icons");
  EXPECT_EQ(view.groups[1], "Other");
}

TEST_F(ParametersFormTest, ChangeKindsEditTheDialogsCopy) {
  // The kinds are given out of order and with an unknown word. Filling drops "bogus" and writes
  // the rest in the form's own order, with a comma after each: "added,name,".
  settings.WriteString("changesupport", "name,added,bogus");
  form.Fill(Context());
  EXPECT_TRUE(view.checks["CheckBox4"]);   // added
  EXPECT_FALSE(view.checks["CheckBox5"]);  // removed
  EXPECT_TRUE(view.checks["CheckBox7"]);   // name change
  EXPECT_EQ(Stored("changesupport"), "added,name,");
  form.CheckClicked("CheckBox6", true);
  // The new kind takes its place between the other two instead of going to the end.
  EXPECT_EQ(Stored("changesupport"), "added,modified,name,");
  form.CheckClicked("CheckBox4", false);
  EXPECT_EQ(Stored("changesupport"), "modified,name,");
  // The kinds are held as bit flags; clearing added leaves the other two set.
  EXPECT_EQ(form.ChangeKinds(), kChangeModified | kChangeName);
}

TEST_F(ParametersFormTest, UserChoicesWriteTheirOptions) {
  form.Fill(Context());
  // Fill left this option unset; the click is what writes it.
  form.CheckClicked("CheckBox26", true);
  EXPECT_EQ(Stored("enablemagnification"), "1");
  form.RadioChosen("minizeffect", 1);
  EXPECT_EQ(Stored("minizeffect"), "1");
  form.RadioChosen("dock3d", 0);
  EXPECT_EQ(Stored("dock3d"), "0");
  // One colour is spread over three options, one for each channel. Different channel values make a
  // swapped pair visible.
  form.SwatchChosen("Image3", Rgb{1, 2, 3});
  EXPECT_EQ(Stored("gridhoverr2"), "1");
  EXPECT_EQ(Stored("gridhoverg2"), "2");
  EXPECT_EQ(Stored("gridhoverb2"), "3");
}

TEST_F(ParametersFormTest, SecondShowingWritesOnlyWhatChanged) {
  form.Fill(Context());
  settings.WriteString("transpanel", "");
  // Changed behind the form's back, to show that a second Fill reads the store anew.
  settings.WriteString("enablemagnification", "1");
  form.Fill(Context());
  // The slider still shows 70: no change, so nothing is written.
  EXPECT_EQ(Stored("transpanel"), "<none>");
  EXPECT_TRUE(view.checks["CheckBox26"]);
}

}  // namespace
}  // namespace qv
