/*
 * Tests a set of translated texts filled from XML files: a folder is scanned for usable files, one
 * is loaded by index, by name or at startup, and texts are then looked up by id. The fixture gives
 * its tests a temporary folder to write small files into. A recurring rule is that a failed load
 * leaves the texts loaded before in place. The shipped language files are checked as well, for
 * complete texts and the right placeholders.
 */
#include "core/config/languages.h"

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/config/text_keys.h"
#include "core/io/file_store.h"
#include "core/text/pattern.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

// Nothing is escaped here, so name and description must be valid XML text; more is inserted as
// ready-made elements.
std::string LanguageXml(const std::string& name, const std::string& description,
                        const std::string& more = "") {
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?><language><languagename>" + name +
         "</languagename><description>" + description + "</description>" + more + "</language>";
}

class LanguagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name keep tests that run at the same time out of each other's folders.
    root_ = fs::temp_directory_path() /
            ("qv-languages-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    fs::create_directories(root_);
  }
  void TearDown() override { fs::remove_all(root_); }

  std::string Folder() const { return root_.string() + "/"; }
  void Write(const std::string& name, const std::string& text) const {
    // A failed assertion here ends just this helper; the calling test is marked as failed but runs
    // on.
    ASSERT_TRUE(io::WriteWholeFile(Folder() + name, text));
  }

  fs::path root_;
  TLanguages languages_;
};

TEST_F(LanguagesTest, ScanListsOnlyUsableFilesInNameOrder) {
  Write("c.xml", LanguageXml("c", "C"));
  Write("A.xml", LanguageXml("a", "A"));
  // Usable although it has no texts at all: a language root in well-formed XML is enough, and the
  // extension matches in upper case too.
  Write("b.XML", "<?xml version=\"1.0\"?><!-- keys follow --><language/>");
  Write("empty.xml", "");
  Write("comment.xml", "<!-- nothing else -->");
  Write("malformed.xml", "<language><open>Open</language>");
  Write("foreign.xml", "<settings><languagename>x</languagename></settings>");
  Write("notxml.txt", LanguageXml("t", "T"));
  // Set to a stale value so that the reset to -1 by the scan can be seen.
  languages_.CurrentIndex = 3;

  languages_.Scan(root_.string());

  EXPECT_EQ(languages_.Files,
            (std::vector<std::string>{Folder() + "A.xml", Folder() + "b.XML", Folder() + "c.xml"}));
  EXPECT_EQ(languages_.Count(), 3);
  EXPECT_EQ(languages_.CurrentIndex, -1);
}

TEST_F(LanguagesTest, ScanAddsASeparatorOnlyWhenMissing) {
  Write("a.xml", LanguageXml("a", "A"));
  const struct {
    std::string folder;
    std::string file;
  } cases[] = {
      {root_.string(), Folder() + "a.xml"},
      {Folder(), Folder() + "a.xml"},
  };
  for (const auto& c : cases) {
    languages_.Scan(c.folder);
    EXPECT_EQ(languages_.Files, std::vector<std::string>{c.file}) << c.folder;
  }
  languages_.Scan("");
  EXPECT_EQ(languages_.Count(), 0);
}

TEST_F(LanguagesTest, LoadByNameTakesTheLastExactMatch) {
  Write("1.xml", LanguageXml("english", "first"));
  Write("2.xml", LanguageXml("english", "second"));
  Write("3.xml", LanguageXml("deutsch", "Deutsch"));
  languages_.Scan(Folder());

  EXPECT_TRUE(languages_.LoadByName("english"));
  EXPECT_EQ(languages_.CurrentIndex, 1);
  EXPECT_EQ(languages_.Name, "english");
  EXPECT_EQ(languages_.GetText(TextId::Description), "second");

  // No file is called "English": everything stays as it was.
  EXPECT_FALSE(languages_.LoadByName("English"));
  EXPECT_FALSE(languages_.LoadByName(""));
  EXPECT_EQ(languages_.CurrentIndex, 1);
  EXPECT_EQ(languages_.Name, "english");
  EXPECT_EQ(languages_.GetText(TextId::Description), "second");
}

TEST_F(LanguagesTest, LoadByIndexChangesNothingWhenItCannotLoad) {
  Write("a.xml", LanguageXml("a", "A"));
  Write("b.xml", LanguageXml("b", "B"));
  languages_.Scan(Folder());
  ASSERT_TRUE(languages_.LoadByIndex(0));
  // The list still names b.xml after it is gone, so index 1 is in range but cannot be read; -1, 2
  // and 1000 are out of range.
  fs::remove(root_ / "b.xml");

  for (int index : {-1, 1, 2, 1000}) {
    EXPECT_FALSE(languages_.LoadByIndex(index)) << index;
    EXPECT_EQ(languages_.CurrentIndex, 0);
    EXPECT_EQ(languages_.Name, "a");
    EXPECT_EQ(languages_.GetText(TextId::Description), "A");
  }
  // A file that stopped being a language since the scan is refused too.
  Write("a.xml", "<language>");
  EXPECT_FALSE(languages_.LoadByIndex(0));
  EXPECT_EQ(languages_.GetText(TextId::Description), "A");
}

TEST_F(LanguagesTest, GetTextGivesTheElementTextOrNothing) {
  // Covers an entity, an empty element, an element with only a child, and a CDATA section whose
  // angle brackets must come through as text.
  Write("de.xml", LanguageXml("deutsch", "Deutsch",
                              "<open>Öffnen &amp; mehr</open><exit/><icons><b>x</b></icons>"
                              "<skinincorrect><![CDATA[„%s“ <kaputt>]]></skinincorrect>"));
  languages_.Scan(Folder());
  EXPECT_EQ(languages_.GetText(TextId::Open), "");
  ASSERT_TRUE(languages_.LoadByIndex(0));

  EXPECT_EQ(languages_.GetText(TextId::Open), "Öffnen & mehr");
  EXPECT_EQ(languages_.GetText(TextId::SkinIncorrect), "„%s“ <kaputt>");
  EXPECT_EQ(languages_.GetText(TextId::Exit), "");
  // The x belongs to the child element, and the text of children is not collected.
  EXPECT_EQ(languages_.GetText(TextId::Icons), "");
  EXPECT_EQ(languages_.GetText(TextId::StackIcon), "");
  // The casts make ids just outside the table at both ends, which must give an empty text.
  EXPECT_EQ(languages_.GetText(static_cast<TextId>(-1)), "");
  EXPECT_EQ(languages_.GetText(static_cast<TextId>(kTextCount)), "");
}

TEST_F(LanguagesTest, ReadTextFromFileIsEmptyOnAnyError) {
  Write("a.xml", LanguageXml("a", "Alpha"));
  Write("b.xml", LanguageXml("b", "Beta"));
  languages_.Scan(Folder());
  fs::remove(root_ / "b.xml");

  // The file is read anew on each call: after the rewrite below, the same index and id give
  // nothing, although the wanted text comes before the point where the XML breaks off.
  EXPECT_EQ(languages_.ReadTextFromFile(0, TextId::Description), "Alpha");
  EXPECT_EQ(languages_.ReadTextFromFile(0, TextId::LanguageName), "a");
  EXPECT_EQ(languages_.ReadTextFromFile(0, TextId::Exit), "");
  EXPECT_EQ(languages_.ReadTextFromFile(1, TextId::Description), "");
  EXPECT_EQ(languages_.ReadTextFromFile(-1, TextId::Description), "");
  EXPECT_EQ(languages_.ReadTextFromFile(2, TextId::Description), "");
  Write("a.xml", "<language><description>Alpha");
  EXPECT_EQ(languages_.ReadTextFromFile(0, TextId::Description), "");
  EXPECT_EQ(languages_.CurrentIndex, -1);  // reading never loads
}

TEST_F(LanguagesTest, LoadFromTextTakesOnlyALanguageDocument) {
  EXPECT_TRUE(languages_.LoadFromText(LanguageXml("x", "X", "<exit>Quit</exit>")));
  EXPECT_EQ(languages_.Name, "x");
  // The text came from no listed file, so there is no index to set.
  EXPECT_EQ(languages_.CurrentIndex, -1);
  for (const char* text : {"", "<settings/>", "<language>", "plain words"}) {
    EXPECT_FALSE(languages_.LoadFromText(text)) << text;
    EXPECT_EQ(languages_.GetText(TextId::Exit), "Quit");
  }
}

TEST_F(LanguagesTest, StartupTakesTheWantedLanguageOrElseTheFirst) {
  Write("a.xml", LanguageXml("deutsch", "Deutsch"));
  Write("b.xml", LanguageXml("english", "English"));
  const struct {
    const char* wanted;
    int index;
  } cases[] = {{"english", 1}, {"deutsch", 0}, {"English", 0}, {"klingon", 0}};
  for (const auto& c : cases) {
    // A new object for each row, so a language chosen before cannot pass for the fallback.
    // "English" differs from "english" in case alone and so falls back to index 0.
    TLanguages languages;
    EXPECT_EQ(ChooseStartupLanguage(languages, Folder(), c.wanted), LanguageChoice::Chosen);
    EXPECT_EQ(languages.CurrentIndex, c.index) << c.wanted;
  }
}

TEST_F(LanguagesTest, StartupFindsNoneWithoutAUsableFile) {
  EXPECT_EQ(ChooseStartupLanguage(languages_, Folder(), "english"), LanguageChoice::NoneFound);
  EXPECT_EQ(ChooseStartupLanguage(languages_, Folder() + "missing", "english"),
            LanguageChoice::NoneFound);
  Write("empty.xml", "");
  Write("broken.xml", "<language><exit>");
  Write("foreign.xml", "<settings><languagename>english</languagename></settings>");
  // Unusable files are not listed by the scan, so there is no first one to fall back on.
  EXPECT_EQ(ChooseStartupLanguage(languages_, Folder(), "english"), LanguageChoice::NoneFound);
  EXPECT_EQ(languages_.Count(), 0);
  EXPECT_EQ(languages_.CurrentIndex, -1);
}

// Placeholders as FormatPattern sees them: "%%" is a plain percent sign.
struct Placeholders {
  int integers = 0;
  int texts = 0;
  int others = 0;
};

Placeholders CountPlaceholders(const std::string& text) {
  Placeholders found;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%')
      continue;
    // A percent sign at the very end gets a zero as its partner and is counted under others.
    const char next = i + 1 < text.size() ? text[i + 1] : '\0';
    found.integers += next == 'd';
    found.texts += next == 's';
    found.others += next != 'd' && next != 's' && next != '%';
    // Skips the partner as well, so "%%d" is a plain percent sign and a letter d, not an integer
    // placeholder.
    ++i;
  }
  return found;
}

TEST(ShippedLanguages, AreCompleteWithTheirPlaceholders) {
  const std::string folder = std::string(QV_SOURCE_DIR) + "/data/Languages";
  TLanguages languages;
  languages.Scan(folder);
  // Without this the loop below could pass by running over nothing.
  ASSERT_GE(languages.Count(), 2);
  for (const char* name : {"english", "deutsch"}) {
    ASSERT_TRUE(languages.LoadByName(name)) << name;
    EXPECT_EQ(fs::path(languages.Files[languages.CurrentIndex]).stem(), name);
  }
  for (int index = 0; index < languages.Count(); ++index) {
    ASSERT_TRUE(languages.LoadByIndex(index));
    const std::string& file = languages.Files[index];
    for (std::size_t id = 0; id < kTextCount; ++id) {
      const TextId text_id = static_cast<TextId>(id);
      const std::string text = languages.GetText(text_id);
      EXPECT_FALSE(text.empty()) << file << ": " << TextKeys[id];
      const Placeholders found = CountPlaceholders(text);
      // Slider labels must have one %d for the value, and the two texts that name a file one %s;
      // in the other texts neither may occur.
      EXPECT_EQ(found.integers, IsSliderLabelPattern(text_id) ? 1 : 0) << file << ": " << text;
      const bool namesAFile = text_id == TextId::SkinIncorrect || text_id == TextId::SaveFailed;
      EXPECT_EQ(found.texts, namesAFile ? 1 : 0) << file << ": " << text;
      EXPECT_EQ(found.others, 0) << file << ": " << text;
    }
    // Filling in 48 must leave no percent sign behind, so the icon size label cannot contain a
    // plain one either.
    EXPECT_EQ(FormatPattern(languages.GetText(TextId::IconSize), 48).find("%"), std::string::npos);
  }
}

TEST(TextKeys, IdsNameTheirKeys) {
  // Keys are compared letter by letter, so "reactochange" is expected with exactly that spelling.
  const struct {
    TextId id;
    const char* key;
  } cases[] = {
      {TextId::LanguageName, "languagename"},
      {TextId::SkinNotFound, "skinnotfound"},
      {TextId::SkinIncorrect, "skinincorrect"},
      {TextId::Exit, "exit"},
      {TextId::ReactToChange, "reactochange"},
      {TextId::SndOnStackClick, "sndonstackclick"},
      {TextId::EnableMagnification, "enablemagnification"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(TextKey(c.id), c.key);
  EXPECT_EQ(TextKey(static_cast<TextId>(kTextCount)), "");
  EXPECT_EQ(TextKey(static_cast<TextId>(-1)), "");
  EXPECT_TRUE(IsSliderLabelPattern(TextId::IconSize));
  EXPECT_FALSE(IsSliderLabelPattern(TextId::StackGridStep));
}

}  // namespace
}  // namespace qv
